#pragma once
// Makes the saved-state component known to scene files.

namespace engine {
class ComponentRegistry;
}

namespace persistence {

void RegisterPersistenceComponents(engine::ComponentRegistry& registry);

}  // namespace persistence
