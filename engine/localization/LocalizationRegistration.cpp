/*
 * Ties the type and key names used in scene files to C++ members. The two reference types are
 * records whose fields are bound directly, while LocalizedText is a component filled through its
 * setters.
 */
#include "engine/localization/LocalizationRegistration.h"

#include "engine/localization/LocalizedAssetReference.h"
#include "engine/localization/LocalizedStringReference.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/serialization/ComponentRegistry.h"

namespace engine {

// The quoted names are part of the scene file format: renaming one here stops existing files from
// matching it.
void RegisterLocalizationTypes(ComponentRegistry& registry) {
    registry.RegisterRecord<LocalizedStringReference>("LocalizedStringReference")
        .Field("table", &LocalizedStringReference::table)
        .Field("entry", &LocalizedStringReference::entry);
    registry.RegisterRecord<LocalizedAssetReference>("LocalizedAssetReference")
        .Field("table", &LocalizedAssetReference::table)
        .Field("entry", &LocalizedAssetReference::entry);
    registry.Register<LocalizedText>("LocalizedText")
        .Property("table", &LocalizedText::SetTable)
        .Property("entry", &LocalizedText::SetEntry)
        .Property("arguments", &LocalizedText::SetArguments);
}

}  // namespace engine
