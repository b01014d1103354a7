/*
 * Moves the saved state between a file and the participants that own its values. Construct and
 * Awake may come in either order; the second of them lets InitializeIfReady build the file
 * handler, load the record, hand it out and subscribe to pause and quit. Later saves collect the
 * values from the same participants into _gameData and write it. Settings must be in place before
 * that set-up, because the handler receives them when it is built.
 */
#include "persistence/DataPersistenceManager.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/Injector.h"
#include "persistence/DataPersistenceParticipants.h"

namespace persistence {

void DataPersistenceManager::ApplySettings(const PersistenceSettings& settings) {
    fileName = settings.fileName;
    useEncryption = settings.useEncryption;
    encryptionCodeWord = settings.encryptionCodeWord;
}

void DataPersistenceManager::Inject(engine::IInjector& injector) {
    const auto participants = injector.Resolve<DataPersistenceParticipants>();
    Construct(participants->audioSystem, participants->favoriteAddonsSystem,
              participants->installedAddonsSystem);
}

void DataPersistenceManager::Construct(std::shared_ptr<IDataPersistence> audioSystem,
                                       std::shared_ptr<IDataPersistence> favoriteAddonsSystem,
                                       std::shared_ptr<IDataPersistence> installedAddonsSystem) {
    _audioSystem = std::move(audioSystem);
    _favoriteAddonsSystem = std::move(favoriteAddonsSystem);
    _installedAddonsSystem = std::move(installedAddonsSystem);
    _constructed = true;
    InitializeIfReady();
}

void DataPersistenceManager::Awake() {
    _awake = true;
    InitializeIfReady();
}

void DataPersistenceManager::InitializeIfReady() {
    // The set-up succeeds once: a later Construct replaces the participant pointers but does not
    // load again.
    if (_initialized || !_awake || !_constructed) return;
    std::string codeWord = encryptionCodeWord;
    // Checked here because the FileDataHandler constructor throws on an invalid code word.
    if (!PersistenceSettings::IsValidCodeWord(codeWord)) {
        engine::Log::Error("The saved-state code word is not 4 lowercase letters; the default is used.");
        codeWord = PersistenceSettings::DefaultEncryptionCodeWord;
    }
    _dataHandler = std::make_unique<FileDataHandler>(engine::AppPaths::DataFolder().string(), fileName,
                                                     useEncryption, codeWord);
    // The list must be filled before LoadData, which walks it to hand out the record.
    SetDataPersistenceObjects();
    LoadData();
    _initialized = true;
    _pauseSubscription =
        engine::AppLifecycle::OnPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
    _quitSubscription = engine::AppLifecycle::OnQuit().Subscribe([this] { OnApplicationQuit(); });
}

void DataPersistenceManager::OnDestroy() {
    // Both subscriptions call lambdas that capture this, so they must not outlive the component.
    Unsubscribe();
}

void DataPersistenceManager::Unsubscribe() {
    _pauseSubscription.Disconnect();
    _quitSubscription.Disconnect();
}

void DataPersistenceManager::SetDataPersistenceObjects() {
    _dataPersistenceObjects.clear();
    // This order serves both loading and saving. Null participants are left out, so the loops need
    // no check of their own.
    for (const auto& participant : {_audioSystem, _favoriteAddonsSystem, _installedAddonsSystem})
        if (participant) _dataPersistenceObjects.push_back(participant);
}

void DataPersistenceManager::NewData() {
    _gameData = GameData{};
}

void DataPersistenceManager::LoadData() {
    // An absent file and an unreadable one look the same here: the participants receive a default
    // record.
    if (auto loaded = _dataHandler->Load()) {
        _gameData = std::move(*loaded);
    } else {
        NewData();
    }
    for (const auto& participant : _dataPersistenceObjects) participant->LoadData(_gameData);
}

void DataPersistenceManager::SaveData() {
    if (!_dataHandler) return;  // not loaded yet: saving now would overwrite the file with defaults
    // The record from the last load or save is reused, so fields that no participant writes keep
    // their values.
    for (const auto& participant : _dataPersistenceObjects) participant->SaveData(_gameData);
    _dataHandler->Save(_gameData);
}

void DataPersistenceManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void DataPersistenceManager::OnApplicationQuit() {
    SaveData();
}

}  // namespace persistence
