#pragma once
// One full-screen test ad on the screen. It may be closed once the close delay has passed (the close
// button appears then), a rewarded ad grants its reward when its countdown ends, and it closes on the
// user's close (or by itself when the settings say so). All timing is on the real clock, because the
// app stops the game clock while a full-screen ad is up.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdFormat.h"
#include "engine/sdk/AdSdkSettings.h"

namespace engine::sdk {

class FullScreenAdSession : public std::enable_shared_from_this<FullScreenAdSession> {
public:
    struct Options {
        std::string network;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        bool rewarded = false;
        AdSdkSettings::Presentation presentation;
    };

    // Use Open: the timers need the session to be shared.
    explicit FullScreenAdSession(Options options);
    static std::shared_ptr<FullScreenAdSession> Open(Options options);

    const Options& options() const { return _options; }
    bool IsOpen() const { return _open; }
    bool CanClose() const { return _canClose; }
    bool RewardEarned() const { return _rewardEarned; }
    // Real seconds since the ad opened.
    double Elapsed() const;
    // Seconds left until the reward (0 once earned, or for an ad without reward).
    double RewardRemaining() const;
    double CloseRemaining() const;

    // The user's close: false, and nothing happens, before the ad may be closed or once it is closed.
    bool Close();
    // Removes the ad from the screen without the user (the SDK destroyed it); raises OnClosed.
    void Dismiss();

    Event<>& OnCloseAllowed() { return _closeAllowed; }
    Event<>& OnRewardEarned() { return _rewardEarnedEvent; }
    Event<>& OnClosed() { return _closed; }

private:
    void Start();
    void AllowClose();
    void EarnReward();
    void Finish();

    Options _options;
    double _openedAt = 0.0;
    bool _open = true;
    bool _canClose = false;
    bool _rewardEarned = false;
    Event<> _closeAllowed;
    Event<> _rewardEarnedEvent;
    Event<> _closed;
};

}  // namespace engine::sdk
