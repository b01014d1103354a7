/*
 * Loads the localization content from the source tree instead of the fixture's temporary folder
 * and compares the languages with each other. The fallback locale's entry names serve as the
 * yardstick for each table, and flag keys are followed to files on disk. The fixture contributes
 * just the loop that the awaited reads need.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LocalizationFixture.h"

using namespace engine;

// The app's own tables: every offered locale has the same entries, the toast messages exist, and
// each language's flag file is there.
TEST_F(LocalizationFixture, TheShippedTablesAreCompleteInEveryOfferedLocale) {
    const std::filesystem::path content = std::filesystem::path(APP_SOURCE_DIR) / "content";
    LocalizationOptions options;
    options.contentRoots = {content};
    // No system language and no store, so the result does not depend on the machine that runs the
    // test.
    options.systemLanguage = [] { return std::optional<std::string>(); };
    auto settings = LocalizationSettings::Create(options);
    Await(settings->InitializationOperation());
    ASSERT_GE(settings->AvailableLocales().size(), 2u);
    const std::string fallback = settings->FallbackLocale().code;

    for (const char* name : {"UI", "Messages", "Flags"}) {
        // Flags is an asset table, yet it is read through the string database here, because just
        // its entry names are compared.
        const auto reference = Await(settings->StringDatabase().GetTableAsync(name, fallback))->EntryNames();
        // Without this check a table with no entries in all locales would pass the comparison
        // below.
        EXPECT_FALSE(reference.empty()) << name;
        for (const auto& locale : settings->AvailableLocales()) {
            const auto table = Await(settings->StringDatabase().GetTableAsync(name, locale.code));
            // Equality catches an entry that a translation lacks as well as one that only the
            // translation has.
            EXPECT_EQ(table->EntryNames(), reference) << name << " in " << locale.code;
        }
    }
    const auto messages = Await(settings->StringDatabase().GetTableAsync("Messages", fallback));
    for (const char* entry : {"MineNotInstalled", "NoAccess", "DiskIsFull", "ConnectionError", "FileMissing",
                              "InternalError", "UnknownError"})
        EXPECT_TRUE(messages->Find(entry)) << entry;
    for (const auto& locale : settings->AvailableLocales()) {
        // The key is a path relative to the content folder, so it is joined to that folder before
        // the file is looked up.
        const std::string key =
            Await(settings->AssetDatabase().GetLocalizedAssetKeyAsync("Flags", "flag", locale.code));
        EXPECT_TRUE(std::filesystem::is_regular_file(content / key)) << key;
    }
}
