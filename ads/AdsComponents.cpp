/*
 * Binds the ad components and the native ads' loading option to the names scene files use for
 * them. The strings are matched against scene data, so a renamed entry no longer fits the scenes
 * that use it.
 */
#include "ads/AdsComponents.h"

#include "ads/AdsController.h"
#include "ads/admob/native/BoxColliderSizeFitterToTransformSize.h"
#include "ads/admob/native/NativeComponentsContainer.h"
#include "engine/core/AppPaths.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<admob::NativeAdLoadingOption>({
        {"SetActive", admob::NativeAdLoadingOption::SetActive},
        {"SetVisibility", admob::NativeAdLoadingOption::SetVisibility},
    });
    registry.Register<AdsController>("AdsController")
        .Property<std::string>(
            "adSettings",
            [](AdsController& ads, const std::string& file) {
                // The asset is loaded inside the setter, so a missing or malformed file throws
                // from here. "ads/GeneralAdSettings.json" is looked up under the package folder,
                // and files it names are then looked up beside it.
                ads.SetAdSettings(GeneralAdSettings::Load(engine::AppPaths::PackageFolder() / file));
            });
    registry.Register<admob::NativeComponentsContainer>("NativeComponentsContainer");
    registry.Register<admob::BoxColliderSizeFitterToTransformSize>("BoxColliderSizeFitterToTransformSize");
}

}  // namespace ads
