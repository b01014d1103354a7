#pragma once

namespace engine {
class ComponentRegistry;
}

namespace widgets {

// Makes the add-on card and the card scroll known to scene files.
void RegisterAddonCardComponents(engine::ComponentRegistry& registry);

}  // namespace widgets
