#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the settings screen's view and installer known to scene files.
void RegisterSettingsScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
