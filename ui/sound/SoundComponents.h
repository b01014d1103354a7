#pragma once
// Makes the sound and two-state button components known to scene files.

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterSoundComponents(engine::ComponentRegistry& registry);

}  // namespace ui
