#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the how-to screen's view, its element record and its installer known to scene files.
void RegisterInstructionScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
