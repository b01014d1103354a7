#pragma once
#include <memory>
#include <string>

#include "ads/videoads/VideoAdsParameters.h"
#include "engine/sdk/IVideoAdsInitializationListener.h"

namespace engine::sdk {
class VideoAdsSdk;
}

namespace ads::videoads {

class BannerAd;
class InterAd;
class RewardAd;

// The second network's side of the ads facade: starts the SDK and owns its banner, interstitial and
// rewarded ad. Nothing loads before the SDK's initialisation has completed.
class VideoAdsController : public engine::sdk::IVideoAdsInitializationListener,
                           public std::enable_shared_from_this<VideoAdsController> {
public:
    VideoAdsController(VideoAdsParameters parameters, bool isTest,
                       std::shared_ptr<engine::sdk::VideoAdsSdk> sdk);

    VideoAdsParameters Parameters;
    std::shared_ptr<videoads::BannerAd> BannerAd;
    std::shared_ptr<videoads::InterAd> InterAd;
    std::shared_ptr<videoads::RewardAd> RewardAd;

    // Tells the network whether the user agreed to personalised ads; call before StartLoadingAds.
    void SetUserConsent(bool granted);
    void StartLoadingAds();

    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::sdk::VideoAdsInitializationError error,
                                const std::string& message) override;

private:
    std::shared_ptr<engine::sdk::VideoAdsSdk> _sdk;
    bool _isTestAd;
};

}  // namespace ads::videoads
