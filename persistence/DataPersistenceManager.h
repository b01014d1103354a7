#pragma once
// Keeps the saved app state: loads the file when it is set up and hands the record to its
// participants (the sound setting, then the favourites); collects their values and writes the file
// whenever the app goes to the background and when it quits.
//
// A scene component. Its participants come from the container (Inject) or from Construct; the load
// happens once both the component is awake and its participants are known.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "persistence/FileDataHandler.h"
#include "persistence/IDataPersistence.h"
#include "persistence/PersistenceSettings.h"

namespace persistence {

class DataPersistenceManager : public engine::ComponentT<DataPersistenceManager> {
public:
    // Scene settings; a copy takes these only and loads on its own.
    engine::Value<std::string> fileName{this, "fileName", "gameData.json"};
    engine::Value<bool> useEncryption{this, "useEncryption", false};
    engine::Value<std::string> encryptionCodeWord{this, "encryptionCodeWord",
                                                  PersistenceSettings::DefaultEncryptionCodeWord};
    void ApplySettings(const PersistenceSettings& settings);

    void Inject(engine::IInjector& injector) override;
    // Either participant may be null (a build without sound, a test).
    void Construct(std::shared_ptr<IDataPersistence> audioSystem,
                   std::shared_ptr<IDataPersistence> favoriteAddonsSystem,
                   std::shared_ptr<IDataPersistence> installedAddonsSystem = nullptr);

    void Awake() override;
    void OnDestroy() override;

    void LoadData();
    void SaveData();
    void NewData();
    void SetDataPersistenceObjects();

    // Saves when the app is paused (not when it resumes) and when it quits.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const GameData& CurrentData() const { return _gameData; }
    bool IsLoaded() const { return _initialized; }

private:
    void InitializeIfReady();
    void Unsubscribe();

    std::shared_ptr<IDataPersistence> _audioSystem{};
    std::shared_ptr<IDataPersistence> _favoriteAddonsSystem{};
    std::shared_ptr<IDataPersistence> _installedAddonsSystem{};
    std::vector<std::shared_ptr<IDataPersistence>> _dataPersistenceObjects{};
    GameData _gameData{};
    std::unique_ptr<FileDataHandler> _dataHandler{};
    bool _awake{};
    bool _constructed{};
    bool _initialized{};
    engine::Connection _pauseSubscription{};
    engine::Connection _quitSubscription{};
};

}  // namespace persistence
