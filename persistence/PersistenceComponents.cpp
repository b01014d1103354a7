#include "persistence/PersistenceComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "persistence/DataPersistenceManager.h"

namespace persistence {

void RegisterPersistenceComponents(engine::ComponentRegistry& registry) {
    registry.Register<DataPersistenceManager>("DataPersistenceManager")
        .Field("fileName", &DataPersistenceManager::fileName)
        .Field("useEncryption", &DataPersistenceManager::useEncryption)
        .Field("encryptionCodeWord", &DataPersistenceManager::encryptionCodeWord);
}

}  // namespace persistence
