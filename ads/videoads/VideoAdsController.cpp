/*
 * Starts the SDK with itself as the listener and, once told that initialisation is complete,
 * starts the first load of all three ads.
 */
#include "ads/videoads/VideoAdsController.h"

#include "ads/videoads/BannerAd.h"
#include "ads/videoads/InterAd.h"
#include "ads/videoads/RewardAd.h"
#include "engine/core/Log.h"
#include "engine/sdk/VideoAdsSdk.h"

namespace ads::videoads {

// The SDK pointer is copied into the three ads before the last use moves it into _sdk; moving it
// earlier would hand them null.
VideoAdsController::VideoAdsController(VideoAdsParameters parameters, bool isTest,
                                       std::shared_ptr<engine::sdk::VideoAdsSdk> sdk)
    : Parameters(std::move(parameters)),
      BannerAd(std::make_shared<videoads::BannerAd>(sdk)),
      InterAd(std::make_shared<videoads::InterAd>(sdk)),
      RewardAd(std::make_shared<videoads::RewardAd>(sdk)),
      _sdk(std::move(sdk)),
      _isTestAd(isTest) {}

void VideoAdsController::SetUserConsent(bool granted) {
    _sdk->SetConsent(granted);
}

void VideoAdsController::StartLoadingAds() {
    // shared_from_this needs a controller already owned by a shared_ptr, so this cannot be called
    // from the constructor.
    _sdk->Initialize(Parameters.GameId, _isTestAd, shared_from_this());
}

void VideoAdsController::OnInitializationComplete() {
    BannerAd->LoadAd();
    InterAd->LoadAd();
    RewardAd->LoadAd();
}

// Only logged: no load is started, so full-screen requests keep ending with NotReady.
void VideoAdsController::OnInitializationFailed(engine::sdk::VideoAdsInitializationError error,
                                                const std::string& message) {
    engine::Log::Error(std::string("Video Ads Initialization Failed: ") + engine::sdk::ToString(error) +
                       " - " + message);
}

}  // namespace ads::videoads
