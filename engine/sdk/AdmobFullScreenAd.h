#pragma once
// A loaded interstitial, rewarded or app-open ad of the first network's stand-in. It can be shown
// once; its events arrive on the SDK's callback thread, like the real SDK's.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdFormat.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

class AdmobSdk;
class FullScreenAdSession;

class AdmobFullScreenAd : public std::enable_shared_from_this<AdmobFullScreenAd> {
public:
    AdmobFullScreenAd(std::shared_ptr<AdmobSdk> sdk, AdFormat format, std::string unitId);
    ~AdmobFullScreenAd();

    AdFormat format() const { return _format; }
    const std::string& unitId() const { return _unitId; }

    // True while the ad is loaded, not yet shown and not destroyed.
    // Not while the device is offline: the ad's content cannot be fetched.
    bool CanShowAd() const;
    // Interstitial and app-open ads.
    void Show();
    // Rewarded ads: the handler is called when the user has earned the reward.
    void Show(std::function<void(const AdmobReward&)> onUserEarnedReward);
    // Releases the ad; an ad on the screen is taken off it and reports nothing more.
    void Destroy();

    SdkEvent<>& OnAdFullScreenContentOpened() { return _opened; }
    SdkEvent<>& OnAdFullScreenContentClosed() { return _closed; }
    SdkEvent<const AdmobError&>& OnAdFullScreenContentFailed() { return _failed; }

private:
    void ShowOnMain(std::function<void(const AdmobReward&)> onReward);
    void Fail(const std::string& message);
    void DismissSession();

    std::shared_ptr<AdmobSdk> _sdk;
    AdFormat _format;
    std::string _unitId;
    std::atomic<bool> _shown{false};
    std::atomic<bool> _destroyed{false};
    std::shared_ptr<FullScreenAdSession> _session;
    SdkEvent<> _opened;
    SdkEvent<> _closed;
    SdkEvent<const AdmobError&> _failed;
};

}  // namespace engine::sdk
