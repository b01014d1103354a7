#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the main menu's view and installer known to scene files.
void RegisterMainMenuScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
