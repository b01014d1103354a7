#pragma once
// The first network's side of the ads facade: initialises the SDK and owns one ad object per format.

#include <memory>

#include "ads/admob/AdmobKeys.h"
#include "ads/admob/AdmobParameters.h"
#include "engine/sdk/AdmobTypes.h"

namespace engine::sdk {
class AdmobSdk;
}

namespace ads::admob {

class BannerAd;
class InterAd;
class RewardAd;
class AppOpenAdController;
class NativeAdController;

class AdmobController : public std::enable_shared_from_this<AdmobController> {
    struct Token {};

public:
    // Test mode loads every format from AdmobKeys::TestKeys, whatever the production keys are.
    static std::shared_ptr<AdmobController> Create(AdmobParameters parameters, bool isTest,
                                                   std::shared_ptr<engine::sdk::AdmobSdk> sdk);
    AdmobController(Token, AdmobParameters parameters, bool isTest,
                    std::shared_ptr<engine::sdk::AdmobSdk> sdk);

    AdmobParameters Parameters;
    std::shared_ptr<admob::BannerAd> BannerAd;
    std::shared_ptr<admob::InterAd> InterAd;
    std::shared_ptr<admob::RewardAd> RewardAd;
    std::shared_ptr<admob::NativeAdController> NativeAdController;
    std::shared_ptr<AppOpenAdController> AppOpenAd;

    // False until the SDK reports that it is initialised.
    bool IsInitialized() const { return _isInitialized; }
    const AdmobKeys& Keys() const { return _keys; }
    engine::sdk::AdmobSdk& Sdk() const { return *_sdk; }

    void Initialize();
    // Main loop.
    void OnInitializationComplete(const engine::sdk::AdmobInitializationStatus& status);
    // Loads the app-open ad, the banner, the interstitial, the rewarded ad and the native ads.
    void LoadAd();

private:
    std::shared_ptr<engine::sdk::AdmobSdk> _sdk;
    AdmobKeys _keys;
    bool _isInitialized = false;
};

}  // namespace ads::admob
