#include "ads/AdsComponents.h"

#include "ads/AdsController.h"
#include "ads/admob/native/BoxColliderSizeFitterToTransformSize.h"
#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/core/AppPaths.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {
namespace {

using admob::NativeComponentsContainer;
using Elements = NativeComponentsContainer::Elements;

// A scene-file property that sets one element of an ad card.
template <class T>
auto Element(engine::Handle<T> Elements::*member) {
    return [member](NativeComponentsContainer& card, engine::Handle<T> element) {
        Elements elements = card.elements();
        elements.*member = element;
        card.SetElements(elements);
    };
}

}  // namespace

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<admob::NativeAdLoadingOption>({
        {"SetActive", admob::NativeAdLoadingOption::SetActive},
        {"SetVisibility", admob::NativeAdLoadingOption::SetVisibility},
    });
    registry.Register<AdsController>("AdsController")
        .Property<std::string>(
            "adSettings",
            [](AdsController& ads, const std::string& file) {
                ads.SetAdSettings(GeneralAdSettings::Load(engine::AppPaths::PackageFolder() / file));
            })
        .Property("blockingImage", &AdsController::SetBlockingImage);
    registry.Register<NativeComponentsContainer>("NativeComponentsContainer")
        .Property("loadingOption", &NativeComponentsContainer::SetLoadingOption)
        .Property<engine::Handle<engine::Image>>("adChoicesLogo", Element(&Elements::adChoicesLogo))
        .Property<engine::Handle<engine::Text>>("headlineText", Element(&Elements::headlineText))
        .Property<engine::Handle<engine::Image>>("icon", Element(&Elements::icon))
        .Property<engine::Handle<engine::Text>>("callToActionText", Element(&Elements::callToActionText))
        .Property<engine::Handle<engine::Image>>("image", Element(&Elements::image))
        .Property<engine::Handle<engine::Text>>("bodyText", Element(&Elements::bodyText))
        .Property<engine::Handle<engine::Text>>("advertiserText", Element(&Elements::advertiserText));
    registry.Register<admob::BoxColliderSizeFitterToTransformSize>("BoxColliderSizeFitterToTransformSize");
}

}  // namespace ads
