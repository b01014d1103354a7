#pragma once
// A part of the app that keeps values in the saved app state.

#include "persistence/GameData.h"

namespace persistence {

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;
    // Take the values from the record (at start).
    virtual void LoadData(const GameData& gameData) = 0;
    // Write the values into the manager's record (before each save).
    virtual void SaveData(GameData& gameData) = 0;
};

}  // namespace persistence
