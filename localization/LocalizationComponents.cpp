/*
 * Registers the catalogue label for scene files, with its row set through SetLocalizationId so
 * that a scene value takes the same path as code.
 */
#include "localization/LocalizationComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "localization/LocalizedLabelFromDB.h"

namespace localization {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry) {
    registry.Register<LocalizedLabelFromDB>("LocalizedLabelFromDB")
        .Property<int>("localizationId", [](LocalizedLabelFromDB& label, int id) { label.SetLocalizationId(id); });
}

}  // namespace localization
