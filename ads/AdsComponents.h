#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ads {

// Makes the advertising components known to scene files:
//   {"type": "AdsController", "adSettings": "ads/GeneralAdSettings.json", "blockingImage": {"ref": "..."}}
//   {"type": "NativeComponentsContainer", "loadingOption": "SetVisibility", "headlineText": {"ref": "..."},
//   ...}
//   {"type": "BoxColliderSizeFitterToTransformSize"}
// The settings asset's path is relative to the packaged content folder.
void RegisterAdsComponents(engine::ComponentRegistry& registry);

}  // namespace ads
