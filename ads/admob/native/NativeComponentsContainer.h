#pragma once
// An ad card among the add-on cards. It registers with the native-ad controller on its first frame,
// stays hidden until it gets an ad, then shows the ad's elements and registers them with the ad so
// the network counts clicks on them. Every element that is present gets a collider disabler.

#include <memory>
#include <vector>

#include "ads/admob/native/NativeAdLoadingOption.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace engine::sdk {
class AdmobNativeAd;
}

namespace ads::admob {

class NativeAdBoxColliderDisabler;

class NativeComponentsContainer final : public engine::ComponentT<NativeComponentsContainer> {
public:
    // The card's elements, set in its template: the first four are required, the rest recommended.
    struct Elements {
        engine::Handle<engine::Image> adChoicesLogo;
        engine::Handle<engine::Text> headlineText;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> callToActionText;
        engine::Handle<engine::Image> image;
        engine::Handle<engine::Text> bodyText;
        engine::Handle<engine::Text> advertiserText;
    };

    NativeComponentsContainer() = default;
    NativeComponentsContainer(NativeAdLoadingOption loadingOption, Elements elements);

    // A copy keeps the option and the elements (pointed into the copied tree), nothing of the state.
    engine::Ref<engine::Image> adChoicesLogo{this, "adChoicesLogo"};
    engine::Ref<engine::Text> headlineText{this, "headlineText"};
    engine::Ref<engine::Image> icon{this, "icon"};
    engine::Ref<engine::Text> callToActionText{this, "callToActionText"};
    engine::Ref<engine::Image> image{this, "image"};
    engine::Ref<engine::Text> bodyText{this, "bodyText"};
    engine::Ref<engine::Text> advertiserText{this, "advertiserText"};

    void SetLoadingOption(NativeAdLoadingOption option) { _loadingOption = option; }
    void SetElements(Elements elements);
    NativeAdLoadingOption loadingOption() const { return _loadingOption; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetFill(std::shared_ptr<engine::sdk::AdmobNativeAd> nativeAd);
    // ArgumentError for a loading option that is not one of the enumeration's values.
    void SetLoadingState(bool isLoading);
    void CheckForEmptyFields();
    static engine::Handle<NativeAdBoxColliderDisabler> CreateDisabler(engine::GameObject& nativeElement);

    void SetRequiredFields(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetAdChoicesLogo(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetHeadlineText(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetIcon(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetCallToActionText(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetRecommendedFields(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetImage(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetAdvertiserText(const engine::sdk::AdmobNativeAd& nativeAd);
    void SetBodyText(const engine::sdk::AdmobNativeAd& nativeAd);

    const std::vector<engine::Handle<NativeAdBoxColliderDisabler>>& Disablers() const { return _disablers; }
    const std::shared_ptr<engine::sdk::AdmobNativeAd>& NativeAd() const { return _nativeAd; }
    Elements elements() const {
        return {adChoicesLogo, headlineText, icon, callToActionText, image, bodyText, advertiserText};
    }

private:
    std::vector<engine::Handle<NativeAdBoxColliderDisabler>> _disablers{};
    engine::Value<NativeAdLoadingOption> _loadingOption{this, "loadingOption", NativeAdLoadingOption::SetVisibility};
    engine::Handle<engine::CanvasGroup> _canvasGroup{};
    std::shared_ptr<engine::sdk::AdmobNativeAd> _nativeAd{};
    bool _registered{};
};

}  // namespace ads::admob
