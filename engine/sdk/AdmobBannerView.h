#pragma once
// A banner view of the first network's stand-in: loads one banner, shows itself when it has loaded
// (unless hidden), and is drawn as a strip at its position. Events arrive on the SDK's callback thread.

#include <memory>
#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace engine::sdk {

class AdmobSdk;

class AdmobBannerView : public std::enable_shared_from_this<AdmobBannerView> {
public:
    AdmobBannerView(std::shared_ptr<AdmobSdk> sdk, std::string unitId, AdmobAdSize size,
                    AdmobAdPosition position);
    ~AdmobBannerView();
    AdmobBannerView(const AdmobBannerView&) = delete;
    AdmobBannerView& operator=(const AdmobBannerView&) = delete;

    const std::string& unitId() const { return _unitId; }
    AdmobAdPosition position() const { return _position; }

    void LoadAd(const AdmobAdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    // Main thread.
    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _loaded && !_hidden && !_destroyed; }
    bool IsDestroyed() const { return _destroyed; }

    SdkEvent<>& OnBannerAdLoaded() { return _loadedEvent; }
    SdkEvent<const AdmobError&>& OnBannerAdLoadFailed() { return _failedEvent; }

private:
    void Refresh();

    std::shared_ptr<AdmobSdk> _sdk;
    std::string _unitId;
    AdmobAdSize _size;
    AdmobAdPosition _position;
    bool _loaded = false;
    bool _hidden = false;
    bool _destroyed = false;
    SdkEvent<> _loadedEvent;
    SdkEvent<const AdmobError&> _failedEvent;
};

}  // namespace engine::sdk
