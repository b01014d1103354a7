/*
 * Runs the save manager through simulated app starts and checks when state is read and written.
 * Handing the participants to Construct triggers the load; a pause or a quit reported through the
 * global AppLifecycle triggers a save. Each start is an App with its own scene and fresh
 * participants, so state can pass between starts only through the file in the temporary data
 * folder. The last test covers the settings asset that supplies the file name, the scrambling flag
 * and the code word.
 */
#include <gtest/gtest.h>

#include "engine/core/AppLifecycle.h"
#include "engine/core/AppPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/PersistenceSettings.h"
#include "support/FileFaults.h"
#include "favorites/FavoriteAddonsSystem.h"

using namespace persistence;

namespace {

// Stands for the sound setting: remembers what it was given and writes its own value back.
struct SoundParticipant : IDataPersistence {
    // Empty until LoadData runs, which lets a test tell "not loaded" from "loaded as false".
    std::optional<bool> loaded;
    bool current = true;
    void LoadData(const GameData& data) override {
        loaded = data.isVolumeOn;
        current = data.isVolumeOn;
    }
    void SaveData(GameData& data) override { data.isVolumeOn = current; }
};

class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() { engine::AppPaths::SetDataFolder(folder.path()); }
    // Both the pause state and the data folder are global. They are reset here so the next test
    // starts unpaused and does not point at this test's folder, which is removed when the members
    // go.
    ~ManagerTest() override {
        engine::AppLifecycle::ReportPause(false);
        engine::AppPaths::SetDataFolder({});
    }

    // One start of the app: a scene with the manager and fresh participants.
    struct App {
        // The file name and the flag must be set before Construct, because Construct already loads
        // with them. The participants exist by then, as member initialisers run before the
        // constructor body.
        App(bool scramble) {
            object = scene.CreateGameObject("Systems");
            manager = object->AddComponent<DataPersistenceManager>();
            manager->fileName = "save.json";
            manager->useEncryption = scramble;
            manager->Construct(sound, favorites);
        }
        engine::Scene scene;
        engine::Handle<engine::GameObject> object;
        engine::Handle<DataPersistenceManager> manager;
        std::shared_ptr<SoundParticipant> sound = std::make_shared<SoundParticipant>();
        std::shared_ptr<favorites::FavoriteAddonsSystem> favorites =
            std::make_shared<favorites::FavoriteAddonsSystem>();
    };

    testsupport::TempFolder folder;
    engine::MainLoop loop;
};

}  // namespace

TEST_F(ManagerTest, FirstRunStartsWithDefaultsAndThePauseWritesThem) {
    App app(false);
    EXPECT_TRUE(app.manager->IsLoaded());
    EXPECT_EQ(app.sound->loaded, true);
    EXPECT_TRUE(app.favorites->FavoriteAddons().empty());
    // Loading with no file present does not create one; the first write comes with the pause.
    EXPECT_FALSE(std::filesystem::exists(folder / "save.json"));
    engine::AppLifecycle::ReportPause(true);
    EXPECT_EQ(testsupport::ReadFile(folder / "save.json"),
              "{\n    \"isVolumeOn\": true,\n    \"favoriteAddonsID\": []\n}");
}

TEST_F(ManagerTest, StateSurvivesAPauseAndARestartScrambledAndPlain) {
    for (const bool scramble : {true, false}) {
        // The second pass is plain and must not meet the scrambled file of the first, which it
        // would treat as damage.
        std::filesystem::remove(folder / "save.json");
        {
            // The inner block ends this app before the next one starts. Were it still listening,
            // the quit reported below would make it write its own list too.
            App app(scramble);
            app.sound->current = false;
            for (const int id : {5, 9, 2}) app.favorites->AddToFavorites(id);
            engine::AppLifecycle::ReportPause(true);
            engine::AppLifecycle::ReportPause(false);
            app.favorites->RemoveFromFavorites(9);
            // Resuming saves nothing: the file still holds the state of the pause.
            engine::AppLifecycle::ReportPause(false);
        }
        const std::string raw = testsupport::ReadFile(folder / "save.json");
        EXPECT_EQ(raw.find("isVolumeOn") == std::string::npos, scramble);
        App next(scramble);
        EXPECT_EQ(next.sound->loaded, false);
        // 9 was removed after the pause had written the file, so it comes back: the expected list
        // is 5, 9, 2 and not 5, 2.
        EXPECT_EQ(next.favorites->FavoriteAddons(), (std::vector<int>{5, 9, 2}));
        // Quitting saves too.
        next.favorites->RemoveFromFavorites(5);
        engine::AppLifecycle::ReportQuit();
        App third(scramble);
        // The quit wrote the list after 5 was removed, which leaves 9, 2 for the third start.
        EXPECT_EQ(third.favorites->FavoriteAddons(), (std::vector<int>{9, 2}));
    }
}

TEST_F(ManagerTest, ADamagedFileIsLoggedTheAppStartsWithDefaultsAndTheNextSaveReplacesIt) {
    // The JSON breaks off in the middle of a value, as a partly written file would.
    testsupport::WriteFile(folder / "save.json", "{\"isVolumeOn\": fal");
    engine::LogCapture log;
    App app(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Error when trying to load data to file: "), 1);
    EXPECT_EQ(app.sound->loaded, true);
    app.favorites->AddToFavorites(3);
    engine::AppLifecycle::ReportPause(true);
    App next(false);
    // Reading 3 back shows that the pause replaced the damaged text with a complete file.
    EXPECT_EQ(next.favorites->FavoriteAddons(), std::vector<int>{3});
}

TEST_F(ManagerTest, NothingLoadsOrSavesBeforeTheParticipantsAreKnown) {
    engine::Scene scene;
    auto object = scene.CreateGameObject("Systems");
    auto manager = object->AddComponent<DataPersistenceManager>();
    EXPECT_FALSE(manager->IsLoaded());
    // Construct was not called here, so both this direct save and the pause below must leave the
    // folder without a file, or defaults could overwrite real data.
    manager->SaveData();
    engine::AppLifecycle::ReportPause(true);
    EXPECT_FALSE(std::filesystem::exists(folder / manager->fileName.get()));
    scene.Destroy(*object);
    scene.ProcessDestroyed();
    engine::AppLifecycle::ReportPause(false);
    engine::AppLifecycle::ReportPause(true);  // a destroyed manager no longer listens
}

TEST(PersistenceSettings, TheAssetHoldsTheNameTheFlagAndTheCodeWord) {
    const auto shipped = PersistenceSettings::Load(std::filesystem::path(APP_SOURCE_DIR) / "content" /
                                                   "settings" / "DataPersistenceSettings.json");
    EXPECT_EQ(shipped.fileName, "gameData.json");
    EXPECT_TRUE(shipped.useEncryption);
    EXPECT_EQ(shipped.encryptionCodeWord, PersistenceSettings::DefaultEncryptionCodeWord);

    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "bad.json", R"({"encryptionCodeWord": "Ab1"})");
    engine::LogCapture log;
    // A code word that fails the check is replaced by the default one and the load carries on.
    EXPECT_EQ(PersistenceSettings::Load(folder / "bad.json").encryptionCodeWord, "ruvk");
    EXPECT_EQ(PersistenceSettings::Load(folder / "missing.json").fileName, "gameData.json");
    // The two failed loads, one with a bad code word and one with no file, account for the two
    // errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 2);
}
