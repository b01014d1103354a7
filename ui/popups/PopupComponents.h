#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// Makes the popups and the popup hub known to scene files and templates.
void RegisterPopupComponents(engine::ComponentRegistry& registry);

}  // namespace ui
