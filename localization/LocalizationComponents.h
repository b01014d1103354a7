#pragma once

namespace engine {
class ComponentRegistry;
}

namespace localization {

// Makes the catalogue-text label known to scene files.
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);

}  // namespace localization
