/*
 * Binds each image component class to a type name in the registry passed in.
 */
#include "widgets/images/ImageComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "widgets/images/AssetKeyImageLoader.h"
#include "widgets/images/DBImageLoader.h"
#include "widgets/images/ImageARFRatioChanger.h"
#include "widgets/images/ImageSpriteController.h"

namespace widgets {

void RegisterImageComponents(engine::ComponentRegistry& registry) {
    // The string, not the class name, is the registered key, so renaming the class alone leaves
    // the key as it was.
    registry.Register<ImageSpriteController>("ImageSpriteController");
    registry.Register<ImageARFRatioChanger>("ImageARFRatioChanger");
    registry.Register<DBImageLoader>("DBImageLoader");
    registry.Register<AssetKeyImageLoader>("AssetKeyImageLoader");
}

}  // namespace widgets
