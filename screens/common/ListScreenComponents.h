#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the add-on list, category list and favourites screens known to scene files.
void RegisterListScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
