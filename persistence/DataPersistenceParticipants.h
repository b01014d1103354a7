#pragma once
// The parts of the app that keep values in the saved app state, in the order they load: the sound
// setting, the favourites, the installed add-ons. The composition root binds them, so the manager knows only the contract.

#include <memory>

#include "persistence/IDataPersistence.h"

namespace persistence {

struct DataPersistenceParticipants {
    std::shared_ptr<IDataPersistence> audioSystem;
    std::shared_ptr<IDataPersistence> favoriteAddonsSystem;
    std::shared_ptr<IDataPersistence> installedAddonsSystem;
};

}  // namespace persistence
