#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "persistence/FileDataHandler.h"
#include "support/FileFaults.h"

using persistence::FileDataHandler;
using persistence::GameData;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(FileDataHandler, ScrambleIsItsOwnInverseOverTextUnits) {
    const FileDataHandler handler("/unused", "x", true, "ruvk");
    const std::vector<std::string> texts = {"",
                                            "a",
                                            "{\n    \"isVolumeOn\": true\n}",
                                            "Аддон и ёж",
                                            "emoji \xF0\x9F\x98\x80 end",
                                            std::string("nul\0inside", 10)};
    for (const auto& text : texts) {
        const std::string scrambled = handler.EncryptDecrypt(text);
        EXPECT_EQ(handler.EncryptDecrypt(scrambled), text);
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    // Unit i is combined with letter i mod 4; an astral character is two units.
    EXPECT_EQ(handler.EncryptDecrypt("aaaaa"),
              std::string({'a' ^ 'r', 'a' ^ 'u', 'a' ^ 'v', 'a' ^ 'k', 'a' ^ 'r'}));
    // U+0416 ^ 'r' = U+0464; the pair D83D DE00 ^ 'u','v' = D848 DE76, that is U+22276.
    EXPECT_EQ(handler.EncryptDecrypt("Ж\xF0\x9F\x98\x80"), "\xD1\xA4\xF0\xA2\x89\xB6");
    EXPECT_THROW(FileDataHandler("/unused", "x", true, "RUVK"), engine::ArgumentError);
    EXPECT_THROW(FileDataHandler("/unused", "x", true, "ruv"), engine::ArgumentError);
}

TEST(FileDataHandler, WritesIndentedJsonPlainOrScrambledAndReadsItBack) {
    TempFolder folder;
    GameData data;
    data.isVolumeOn = false;
    data.favoriteAddonsID = {5, 9, 2};
    const FileDataHandler plain((folder / "sub").string(), "plain.json", false);
    plain.Save(data);
    EXPECT_EQ(ReadFile(folder / "sub" / "plain.json"),
              "{\n    \"isVolumeOn\": false,\n    \"favoriteAddonsID\": [\n        5,\n        9,\n        "
              "2\n    ]\n}");
    const FileDataHandler scrambled(folder.path().string(), "scrambled.json", true);
    scrambled.Save(data);
    const std::string raw = ReadFile(folder / "scrambled.json");
    EXPECT_EQ(raw.find("isVolumeOn"), std::string::npos);
    for (const auto* handler : {&plain, &scrambled}) {
        const auto loaded = handler->Load();
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->isVolumeOn);
        EXPECT_EQ(loaded->favoriteAddonsID, (std::vector<int>{5, 9, 2}));
    }
    EXPECT_FALSE(FileDataHandler(folder.path().string(), "none.json", true).Load());
}

TEST(FileDataHandler, ToleratesMissingListsAndRepeatsButRejectsDamage) {
    TempFolder folder;
    const FileDataHandler handler(folder.path().string(), "state.json", false);
    struct Case {
        std::string text;
        std::optional<std::pair<bool, std::vector<int>>> expected;
    };
    const std::vector<Case> cases = {
        {R"({"isVolumeOn": false})", std::pair{false, std::vector<int>{}}},
        {R"({"isVolumeOn": true, "favoriteAddonsID": null})", std::pair{true, std::vector<int>{}}},
        {R"({"favoriteAddonsID": [4, 4, 1, 4, 1]})", std::pair{true, std::vector<int>{4, 1}}},
        {R"({"isVolumeOn": true, "favoriteAddonsID": [1], "unknown": 3})",
         std::pair{true, std::vector<int>{1}}},
        {R"({"isVolumeOn": "yes"})", std::nullopt},
        {R"({"favoriteAddonsID": [1, "2"]})", std::nullopt},
        {R"({"favoriteAddonsID": [99999999999]})", std::nullopt},
        {R"({"favoriteAddonsID": {"a": 1}})", std::nullopt},
        {R"([true])", std::nullopt},
        {R"({"isVolumeOn": tr)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        WriteFile(folder / "state.json", c.text);
        engine::LogCapture log;
        const auto loaded = handler.Load();
        ASSERT_EQ(loaded.has_value(), c.expected.has_value()) << c.text;
        if (loaded) {
            EXPECT_EQ(loaded->isVolumeOn, c.expected->first) << c.text;
            EXPECT_EQ(loaded->favoriteAddonsID, c.expected->second) << c.text;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error when trying to load data to file: " +
                                                             (folder / "state.json").string() + "\n"),
                      1)
                << c.text;
        }
    }
    // A plain file read with scrambling on is damage too.
    FileDataHandler(folder.path().string(), "state.json", false).Save(GameData{});
    EXPECT_FALSE(FileDataHandler(folder.path().string(), "state.json", true).Load());
}

TEST(FileDataHandler, AFailedSaveLeavesThePreviousFileIntact) {
    TempFolder folder;
    GameData old;
    old.favoriteAddonsID = {1, 2};
    GameData next;
    next.isVolumeOn = false;
    for (int i = 0; i < 40000; ++i) next.favoriteAddonsID.push_back(i);  // about 600 KB of JSON

    std::filesystem::create_directories(folder / "ro");
    const FileDataHandler readOnly((folder / "ro").string(), "state.json", true);
    readOnly.Save(old);
    testsupport::MakeReadOnly(folder / "ro");
    {
        engine::LogCapture log;
        testsupport::Unprivileged user;
        readOnly.Save(next);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error when trying to save data to file: "), 1);
    }
    EXPECT_EQ(readOnly.Load()->favoriteAddonsID, old.favoriteAddonsID);

    testsupport::SmallTmpfs disk(folder / "disk", 256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const FileDataHandler full((folder / "disk").string(), "state.json", false);
    full.Save(old);
    engine::LogCapture log;
    full.Save(next);  // runs out of space part-way through the temporary file
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Disk full."), 1);
    EXPECT_EQ(full.Load()->favoriteAddonsID, old.favoriteAddonsID);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "disk"), {}), 1);
}
