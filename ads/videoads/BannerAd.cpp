/*
 * Requests the banner from the SDK and announces its first successful load through an event. Show
 * and Hide go straight to the SDK and do not consult the loaded flag.
 */
#include "ads/videoads/BannerAd.h"

#include "engine/core/Log.h"
#include "engine/sdk/VideoAdsSdk.h"

namespace ads::videoads {

using namespace engine::sdk;

void BannerAd::LoadAd() {
    // A call made before initialisation is dropped, not queued, so LoadAd has to be called again
    // afterwards.
    if (!_sdk->IsInitialized()) return;
    // Weak, so a pending request does not keep the banner alive and a late callback does nothing.
    std::weak_ptr<BannerAd> weak = weak_from_this();
    VideoAdsBannerLoadOptions options;
    options.loadCallback = [weak] {
        if (auto self = weak.lock()) self->OnLoaded();
    };
    options.errorCallback = [weak](VideoAdsLoadError error, const std::string& message) {
        if (auto self = weak.lock()) self->OnFailedToLoad(error, message);
    };
    _sdk->SetBannerPosition(VideoAdsBannerPosition::BottomCenter);
    _sdk->LoadBanner(PlacementId, std::move(options));
}

void BannerAd::OnLoaded() {
    // Comes before the early return so that each successful load, not just the first, restarts the
    // back-off at 2 seconds.
    _retryDelayer.Reset();
    if (_isLoaded) return;  // later load callbacks raise nothing
    _onLoadedEvent.Invoke(*this);
    _isLoaded = true;
}

void BannerAd::OnFailedToLoad(VideoAdsLoadError error, const std::string& message) {
    engine::Log::Info("VideoAds banner ad failed to load: " + message);
    if (error == VideoAdsLoadError::NoConnection)
        LoadAfterBackOff(weak_from_this(), _retryDelayer.Wait()).Forget();
}

engine::Task<void> BannerAd::LoadAfterBackOff(std::weak_ptr<BannerAd> weak, engine::Task<void> wait) {
    co_await wait;
    if (auto self = weak.lock()) self->LoadAd();
}

void BannerAd::Show() {
    _sdk->ShowBanner(PlacementId);
}

void BannerAd::Hide() {
    _sdk->HideBanner(false);
}

}  // namespace ads::videoads
