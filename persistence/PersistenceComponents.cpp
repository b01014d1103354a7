/*
 * Registers the manager type under a string name, which must stay equal to the one scene files
 * use.
 */
#include "persistence/PersistenceComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "persistence/DataPersistenceManager.h"

namespace persistence {

void RegisterPersistenceComponents(engine::ComponentRegistry& registry) {
    registry.Register<DataPersistenceManager>("DataPersistenceManager");
}

}  // namespace persistence
