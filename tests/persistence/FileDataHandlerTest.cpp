/*
 * Tests the class that stores the game state as JSON, optionally scrambled by combining its UTF-16
 * units with a four-letter code word. A save goes to a temporary file first, so that a failed or
 * killed save leaves the previous state readable; if the folder refuses a temporary, the file is
 * overwritten in place. A load accepts missing fields, drops repeated ids and answers damage with
 * a warning and an empty result. Real permissions, a tiny disk and a killed child process are used
 * to provoke the failures.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // The last text gives its length of 10 explicitly, since a plain literal would end at the
    // embedded zero. The emoji needs two UTF-16 units, which tests that the letters are counted by
    // unit and not by character or byte.
    const std::vector<std::string> texts = {"",
                                            "a",
                                            "{\n    \"isVolumeOn\": true\n}",
                                            "Аддон и ёж",
                                            "emoji \xF0\x9F\x98\x80 end",
                                            std::string("nul\0inside", 10)};
    for (const auto& text : texts) {
        const std::string scrambled = handler.EncryptDecrypt(text);
        EXPECT_EQ(handler.EncryptDecrypt(scrambled), text);
        // Combining with a letter changes at least one bit of a unit, so a non-empty text must
        // differ. Empty text has no unit to change.
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    // Unit i is combined with letter i mod 4; an astral character is two units.
    EXPECT_EQ(handler.EncryptDecrypt("aaaaa"),
              std::string({'a' ^ 'r', 'a' ^ 'u', 'a' ^ 'v', 'a' ^ 'k', 'a' ^ 'r'}));
    // U+0416 ^ 'r' = U+0464; the pair D83D DE00 ^ 'u','v' = D848 DE76, that is U+22276.
    EXPECT_EQ(handler.EncryptDecrypt("Ж\xF0\x9F\x98\x80"), "\xD1\xA4\xF0\xA2\x89\xB6");
    // The constructor rejects the word itself: upper-case letters and a length of three both
    // throw. Lower-case ASCII letters touch just the low seven bits of a unit, so half of a
    // surrogate pair stays the same kind of half and the scrambled text can still be written as
    // UTF-8.
    EXPECT_THROW(FileDataHandler("/unused", "x", true, "RUVK"), engine::ArgumentError);
    EXPECT_THROW(FileDataHandler("/unused", "x", true, "ruv"), engine::ArgumentError);
}

TEST(FileDataHandler, WritesIndentedJsonPlainOrScrambledAndReadsItBack) {
    TempFolder folder;
    GameData data;
    data.isVolumeOn = false;
    data.favoriteAddonsID = {5, 9, 2};
    // The "sub" folder does not exist yet, so the save has to create it.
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
    // A missing file gives an empty result, which callers take as a first run.
    EXPECT_FALSE(FileDataHandler(folder.path().string(), "none.json", true).Load());
}

TEST(FileDataHandler, ToleratesMissingListsAndRepeatsButRejectsDamage) {
    TempFolder folder;
    const FileDataHandler handler(folder.path().string(), "state.json", false);
    // An empty expected value means the text counts as damage: Load returns nothing and logs one
    // warning that names the file.
    struct Case {
        std::string text;
        std::optional<std::pair<bool, std::vector<int>>> expected;
    };
    // A missing flag falls back to true and a missing or null list to empty. Repeats keep their
    // first position, so 4, 4, 1, 4, 1 becomes 4, 1. Unknown fields are ignored, but a wrong type,
    // a number too large for int, a non-object root or broken JSON rejects the whole file, with no
    // partial result.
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
        // This has to be an ASSERT: if the two disagreed, the lines below would dereference an
        // empty optional.
        ASSERT_EQ(loaded.has_value(), c.expected.has_value()) << c.text;
        if (loaded) {
            EXPECT_EQ(loaded->isVolumeOn, c.expected->first) << c.text;
            EXPECT_EQ(loaded->favoriteAddonsID, c.expected->second) << c.text;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Error when trying to load data to file: " +
                                                               (folder / "state.json").string() + "\n"),
                      1)
                << c.text;
        }
    }
    // A plain file read with scrambling on is damage too.
    FileDataHandler(folder.path().string(), "state.json", false).Save(GameData{});
    // Unscrambling text that was not scrambled gives no valid JSON, so a mismatch of the flag
    // shows up as damage and not as wrong values.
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
    // The first save must come before the permissions are taken away, so that there is an earlier
    // state to preserve.
    readOnly.Save(old);
    // Neither the folder nor the file may be written (a writable file would be written in place).
    std::filesystem::permissions(folder / "ro" / "state.json", std::filesystem::perms(0444));
    testsupport::MakeReadOnly(folder / "ro");
    {
        engine::LogCapture log;
        // Root ignores permission bits, so the save has to run as an ordinary user for the
        // read-only folder to refuse it. The block limits this to the one save.
        testsupport::Unprivileged user;
        readOnly.Save(next);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error when trying to save data to file: "), 1);
    }
    EXPECT_EQ(readOnly.Load()->favoriteAddonsID, old.favoriteAddonsID);

    // 256 KB holds the small state easily but not the roughly 600 KB of the large one, so the
    // second save fails part-way.
    testsupport::SmallTmpfs disk(folder / "disk", 256 * 1024);
    // Skipping here leaves the read-only half of the test already checked.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const FileDataHandler full((folder / "disk").string(), "state.json", false);
    full.Save(old);
    engine::LogCapture log;
    full.Save(next);  // runs out of space part-way through the temporary file
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Disk full."), 1);
    EXPECT_EQ(full.Load()->favoriteAddonsID, old.favoriteAddonsID);
    // One entry means the unfinished temporary was removed after the failure, and just state.json
    // remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "disk"), {}), 1);
}

namespace {

// Counts the entries whose name starts with prefix and ends with suffix, without the two
// overlapping. The length check also keeps the unsigned subtraction from wrapping. For
// ".state.json." and ".tmp" a name needs 16 characters, so ".state.json.tmp" with its 15 is not
// counted.
int EntriesNamed(const std::filesystem::path& folder, const std::string& prefix, const std::string& suffix) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        n += name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
             name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return n;
}

}  // namespace

TEST(FileDataHandler, ASaveKilledPartWayLeavesATemporaryThatTheNextLoadRemoves) {
    TempFolder folder;
    const FileDataHandler handler(folder.path().string(), "state.json", false);
    GameData saved;
    saved.favoriteAddonsID = {4, 5};
    handler.Save(saved);
    GameData big;
    for (int i = 0; i < 2'000'000; ++i) big.favoriteAddonsID.push_back(i);  // about 20 MB of JSON

    // A separate process is needed because SIGKILL gives no chance to clean up: no destructor or
    // handler runs, which is how a temporary gets left behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must not return from this loop, or it would carry on running the test program
        // as a second copy.
        for (;;) handler.Save(big);  // killed below
    }
    // Until the child's temporary file has data in it, then kill -9.
    bool seen = false;
    // Polls up to 200000 times with a pause of 100 microseconds, so it gives up after 20 seconds
    // or more instead of hanging.
    for (int i = 0; i < 200000 && !seen; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::error_code ec;
            if (entry.path().extension() == ".tmp" && std::filesystem::file_size(entry.path(), ec) > 0)
                seen = true;
        }
        if (!seen) ::usleep(100);
    }
    ::kill(child, SIGKILL);
    // waitpid returns once the child has ended, so nothing can change the folder while it is
    // examined below.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked only after the child is gone, so that a failed assertion does not leave it saving in
    // the background.
    ASSERT_TRUE(seen) << "the child never started its temporary file";
    ASSERT_EQ(EntriesNamed(folder.path(), ".state.json.", ".tmp"), 1);

    // Files that only look alike are not the handler's and stay.
    WriteFile(folder / ".state.json.tmp", "a");
    // Each look-alike misses one trait of a real temporary: the first has no middle part, this one
    // has it in upper case, the next belongs to another file and the last lacks the leading dot.
    WriteFile(folder / ".state.json.ABCDEFGH.tmp", "b");
    WriteFile(folder / ".other.json.abcdefgh.tmp", "c");
    WriteFile(folder / "state.json.abcdefgh.tmp", "d");
    const auto loaded = handler.Load();
    ASSERT_TRUE(loaded);
    // The large list had got no further than its temporary, so the load must still find 4, 5 from
    // the completed save.
    EXPECT_EQ(loaded->favoriteAddonsID, saved.favoriteAddonsID);
    for (const char* name : {".state.json.tmp", ".state.json.ABCDEFGH.tmp", ".other.json.abcdefgh.tmp",
                             "state.json.abcdefgh.tmp"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    // Five entries are state.json and the four look-alikes, which proves that the load removed the
    // real temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
}

TEST(FileDataHandler, AFolderThatRefusesATemporaryFileGetsTheSaveInPlace) {
    TempFolder folder;
    GameData old;
    old.favoriteAddonsID = {1, 2};
    GameData next;
    next.isVolumeOn = false;
    next.favoriteAddonsID = {7};
    std::filesystem::create_directories(folder / "ro");
    const FileDataHandler handler((folder / "ro").string(), "state.json", true);
    handler.Save(old);
    // The ordinary user needs to own the file to write it, while the folder, made read-only next,
    // refuses a new one. That combination leads to the in-place path.
    testsupport::GiveToUnprivileged(folder / "ro" / "state.json");
    testsupport::MakeReadOnly(folder / "ro");
    {
        engine::LogCapture log;
        testsupport::Unprivileged user;
        handler.Save(next);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the data was written in place"), 1);
        // Falling back to the in-place write is a warning and still a successful save, so no error
        // may appear.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
        const auto loaded = handler.Load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->favoriteAddonsID, next.favoriteAddonsID);
        EXPECT_FALSE(loaded->isVolumeOn);
        // A shorter save after a longer one leaves no tail of the old text.
        handler.Save(GameData{});
        // Leftover characters after the closing brace would make the JSON invalid, so a load that
        // succeeds with an empty list shows the file was cut to its new length.
        EXPECT_TRUE(handler.Load()->favoriteAddonsID.empty());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "ro"), {}), 1);

    // When the file cannot be written either, the error is logged and the file stays.
    std::filesystem::permissions(folder / "ro" / "state.json", std::filesystem::perms(0444));
    {
        engine::LogCapture log;
        testsupport::Unprivileged user;
        handler.Save(next);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error when trying to save data to file: "), 1);
    }
    // The last successful save was the default state. Had the refused one got through, the list
    // would hold 7.
    EXPECT_TRUE(handler.Load()->favoriteAddonsID.empty());
}

// In a keyed list a JSON string becomes an entry's key and a number its second field. Installed
// entries are objects that add a time.
TEST(FileDataHandler, KeyedListsRoundTripAndDamagedEntriesAreRejected) {
    persistence::GameData data;
    data.favoriteAddons = {{"0a1b", 0}, {"", 7}};
    data.installedAddons = {{{"0a1b", 0}, 1700000000}, {{"", 3}, 1700000500}};
    const persistence::GameData back = FileDataHandler::FromJson(FileDataHandler::ToJson(data));
    EXPECT_EQ(back.favoriteAddons, data.favoriteAddons);
    EXPECT_EQ(back.installedAddons, data.installedAddons);
    // A fresh state writes no keyed lists: the file reads as it did before keys.
    EXPECT_EQ(FileDataHandler::ToJson({}).find("installedAddons"), std::string::npos);
    // The second "k" is dropped as a repeat, as with plain ids, which leaves the key entry
    // followed by the number 2.
    EXPECT_EQ(FileDataHandler::FromJson(R"({"favoriteAddons": ["k", "k", 2]})").favoriteAddons,
              (std::vector<persistence::SavedAddon>{{"k", 0}, {"", 2}}));
    // One bad entry rejects the whole text. FromJson itself throws, while Load turns damage into a
    // warning and an empty result.
    for (const char* damaged : {R"({"favoriteAddons": [""]})", R"({"favoriteAddons": [true]})",
                                R"({"favoriteAddons": "k"})", R"({"installedAddons": [{"addon": "k"}]})",
                                R"({"installedAddons": [{"addon": "k", "time": "now"}]})",
                                R"({"installedAddons": ["k"]})"})
        EXPECT_THROW(FileDataHandler::FromJson(damaged), engine::InvalidCast) << damaged;
}
