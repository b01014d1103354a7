#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the Bootstrap screen's view and installer known to scene files.
void RegisterStartGameScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
