#pragma once
// The one facade through which the app shows ads. Each format has a waterfall (first network, then
// the second); full-screen shows share one gate: no new show while one runs, and none for AdCoolDown
// seconds after a watched ad. While a full-screen ad is up, game time stops and the blocking layer
// takes every touch. Ads start loading only after the consent step, and only when it allows ads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsTimer.h"
#include "ads/GeneralAdSettings.h"
#include "ads/contracts/AdsResult.h"
#include "engine/core/Event.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/sdk/AdmobTypes.h"

namespace engine::sdk {
class AdmobSdk;
class VideoAdsSdk;
}  // namespace engine::sdk

namespace ads {

namespace admob {
class AdmobController;
}
namespace videoads {
class VideoAdsController;
}
class AppOpenAdWaterfall;
class IFullScreenAd;
class BannerAdWaterfall;
class InterAdWaterfall;
class RewardAdWaterfall;

class AdsController final : public engine::ComponentT<AdsController> {
public:
    // The SDKs the facade drives; empty ones mean the app's shared stand-ins.
    struct Sdks {
        std::shared_ptr<engine::sdk::AdmobSdk> admob;
        std::shared_ptr<engine::sdk::VideoAdsSdk> videoAds;
    };

    // A show that has not reported back after this much real time with the app in focus ends with Error.
    static constexpr double ShowTimeoutSeconds = 60.0;

    AdsController() = default;
    AdsController(GeneralAdSettings adSettings, engine::Handle<engine::CanvasGroup> blockingImage,
                  Sdks sdks = {});
    // A copy carries the configuration only; it starts on its own when it wakes.

    // The facade that started first, while it lives; empty otherwise (using it then throws
    // MissingReference).
    static engine::Handle<AdsController> Instance();

    // Configuration, before the object first wakes.
    void SetAdSettings(GeneralAdSettings settings) { _adSettings = std::move(settings); }
    void SetBlockingImage(engine::Handle<engine::CanvasGroup> blockingImage) {
        _blockingImage = blockingImage;
    }
    void SetSdks(Sdks sdks) { _sdks = std::move(sdks); }

    std::shared_ptr<admob::AdmobController> AdmobController{};
    std::shared_ptr<videoads::VideoAdsController> VideoAdsController{};

    // Each calls the callback exactly once, with any result; NotReady at once when the gate is closed.
    void ShowInterAd(AdsCallback callback);
    void ShowRewardAd(AdsCallback callback);
    void ShowAppOpenAd(AdsCallback callback);
    // The banner shows as soon as one has loaded / is hidden, also one that loads later.
    void ShowBanner();
    void HideBanner();

    // Forgets the consent answer and shows the consent form again; the networks follow the new answer
    // (ads start loading if they now may). `done` runs once the form is answered or failed.
    void ShowPrivacyChoices(std::function<void()> done);

    void StartLoadingAds();
    void OnAppStateChanged(engine::sdk::AdmobAppState state);
    void AdsShowStart();
    void AdsShowEnd(AdsResult adsResult);
    void AddAdmobToWaterfall();
    void AddVideoAdsToWaterfall();

    bool IsAdsShowing() const { return _isAdsShowing; }
    bool IsStarted() const { return _started; }
    const GeneralAdSettings& AdSettings() const { return _adSettings; }
    const AdsTimer* Timer() const { return _timer.get(); }
    const std::shared_ptr<AppOpenAdWaterfall>& AppOpenWaterfall() const { return _appOpenAdWaterfall; }
    const std::shared_ptr<BannerAdWaterfall>& BannerWaterfall() const { return _bannerAdWaterfall; }
    const std::shared_ptr<InterAdWaterfall>& InterWaterfall() const { return _interAdWaterfall; }
    const std::shared_ptr<RewardAdWaterfall>& RewardWaterfall() const { return _rewardAdWaterfall; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Format { Interstitial, Rewarded, AppOpen };
    struct ShowRequest;

    void Show(Format format, AdsCallback callback);
    void PassConsentToVideoAds();
    static void FinishShow(const std::shared_ptr<ShowRequest>& request, AdsResult result);
    std::shared_ptr<IFullScreenAd> LoadedAdOf(Format format) const;
    static std::string NetworkOf(const std::shared_ptr<IFullScreenAd>& ad);

    GeneralAdSettings _adSettings;
    engine::Ref<engine::CanvasGroup> _blockingImage{this, "blockingImage"};
    Sdks _sdks;
    // The running facade's state; a copy starts without any.
    std::shared_ptr<AppOpenAdWaterfall> _appOpenAdWaterfall{};
    std::shared_ptr<BannerAdWaterfall> _bannerAdWaterfall{};
    std::shared_ptr<InterAdWaterfall> _interAdWaterfall{};
    std::shared_ptr<RewardAdWaterfall> _rewardAdWaterfall{};
    std::unique_ptr<AdsTimer> _timer{};
    bool _isAdsShowing{};
    bool _started{};
    bool _adsLoading{};
    engine::Connection _appStateSubscription{};
    std::shared_ptr<ShowRequest> _currentShow{};
};

}  // namespace ads
