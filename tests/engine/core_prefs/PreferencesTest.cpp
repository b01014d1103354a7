/*
 * Checks that preferences are stored as they are set, survive being reopened, and cope with
 * damaged files, refused writes and leftovers of interrupted ones. Most tests open a second
 * Preferences on the same path, because the first one answers from memory and only a new one shows
 * what reached the disk. LogCapture tells whether a problem was reported as a warning or an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/AppPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Preferences.h"
#include "support/FileFaults.h"

using engine::Preferences;
using testsupport::TempFolder;

TEST(Preferences, ValuesOfEachTypeSurviveAReopenAndMismatchedTypesGiveTheFallback) {
    TempFolder folder;
    const auto file = folder / "nested" / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("UserRatedUs", 1);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("locale", "ru");
        prefs.SetString("gone", "x");
        // Deleting must reach the file as well, which the reopened object and the exact JSON
        // comparison both confirm.
        prefs.DeleteKey("gone");
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("UserRatedUs"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("locale"), "ru");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    // The key exists but holds a string, so the caller's fallback is returned instead of a
    // conversion.
    EXPECT_EQ(prefs.GetInt("locale", -1), -1);
    EXPECT_EQ(prefs.GetString("UserRatedUs", "none"), "none");
    // Numbers are the exception to the type check: a stored integer can be read as a float.
    EXPECT_FLOAT_EQ(prefs.GetFloat("UserRatedUs"), 1.f);

    const auto json = nlohmann::json::parse(testsupport::ReadFile(file));
    // 0.25 has an exact binary form, so the stored float equals the double here without any
    // tolerance.
    EXPECT_EQ(json, (nlohmann::json{{"UserRatedUs", 1}, {"volume", 0.25}, {"locale", "ru"}}));
    // Nothing but the file itself is left in the folder (the temporary was renamed into place).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    prefs.DeleteAll();
    EXPECT_FALSE(Preferences(file).HasKey("locale"));
}

TEST(Preferences, ADamagedFileIsLoggedAndStartsEmpty) {
    TempFolder folder;
    // In turn: an object cut short, valid JSON that is not an object, and bytes that are not valid
    // UTF-8.
    for (const std::string damaged : {"{\"a\": 1", "[1, 2]", "\xff\xfe"}) {
        testsupport::WriteFile(folder / "prefs.json", damaged);
        // Created before the preferences are opened, since the error is logged during opening; a
        // new capture for each case keeps the count at 1.
        engine::LogCapture log;
        Preferences prefs(folder / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not be read"), 1) << damaged;
        // A damaged file must not block later writes: the new value replaces it and can be read
        // back.
        prefs.SetInt("a", 2);
        EXPECT_EQ(Preferences(folder / "prefs.json").GetInt("a"), 2);
    }
}

TEST(Preferences, AWriteThatFailsKeepsTheValueInMemoryAndTheOldFile) {
    TempFolder folder;
    const auto file = folder / "ro" / "prefs.json";
    Preferences prefs(file);
    // Written before the permissions are tightened, so that the folder and an old file exist.
    prefs.SetInt("kept", 1);
    // Neither the folder nor the file may be written (a writable file would be written in place).
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    testsupport::MakeReadOnly(file.parent_path());
    engine::LogCapture log;
    {
        testsupport::Unprivileged user;
        prefs.SetInt("kept", 2);
    }
    // Memory holds 2 while the file still holds 1, so the new value lasts only as long as this
    // object.
    EXPECT_EQ(prefs.GetInt("kept"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not be written"), 1);
    EXPECT_EQ(Preferences(file).GetInt("kept"), 1);
}

TEST(Preferences, AFolderThatRefusesATemporaryFileGetsTheWriteInPlace) {
    TempFolder folder;
    const auto file = folder / "ro" / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("kept", 1);
    // The user owns the file but cannot add entries to its folder, so a temporary is refused while
    // the file itself can still be written. The previous test closes this way out as well.
    testsupport::GiveToUnprivileged(file);
    testsupport::MakeReadOnly(file.parent_path());
    engine::LogCapture log;
    {
        testsupport::Unprivileged user;
        prefs.SetInt("kept", 2);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the preferences were written in place"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(Preferences(file).GetInt("kept"), 2);
}

TEST(Preferences, SharedFollowsTheDataFolder) {
    TempFolder a, b;
    // Shared has to look at the data folder at each call: after the switch to b the key is absent,
    // and after the switch back to a it is found again.
    engine::AppPaths::SetDataFolder(a.path());
    Preferences::Shared()->SetString("where", "a");
    engine::AppPaths::SetDataFolder(b.path());
    EXPECT_FALSE(Preferences::Shared()->HasKey("where"));
    engine::AppPaths::SetDataFolder(a.path());
    EXPECT_EQ(Preferences::Shared()->GetString("where"), "a");
    EXPECT_TRUE(std::filesystem::exists(a / Preferences::FileName));
    // The setting is shared by the whole process and would otherwise point later tests at a
    // deleted folder.
    engine::AppPaths::SetDataFolder({});
}

TEST(Preferences, OpeningRemovesTheTemporaryFilesOfWritesThatWereKilled) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    { Preferences(file).SetInt("a", 1); }
    testsupport::WriteFile(folder / ".prefs.json.k3j2m9xq.tmp", "{\"a\": ");  // a write killed mid-way
    testsupport::WriteFile(folder / ".prefs.json.notours.tmp", "x");          // not of the writer's naming
    testsupport::WriteFile(folder / ".save.json.k3j2m9xq.tmp", "y");          // another file's
    Preferences prefs(file);
    // The stored value is intact, so the unfinished temporary was discarded and not taken as newer
    // content.
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / ".prefs.json.k3j2m9xq.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".prefs.json.notours.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".save.json.k3j2m9xq.tmp"));
}
