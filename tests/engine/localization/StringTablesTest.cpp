/*
 * Checks what a string lookup gives when the table, the entry or the locale is there, missing or
 * broken. A lookup tries the wanted locale, then the fallback, and at last returns the entry's own
 * name, so a caller gets something to show and the log says why. Tests write their files before
 * the lookup that reads them, since a loaded table is kept in memory.
 */
#include <gtest/gtest.h>

#include "LocalizationFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizedStringReference.h"

using namespace engine;

TEST_F(LocalizationFixture, ReferencesResolveInTheSelectedOrAGivenLocaleWithFallbacks) {
    LogCapture log;
    store->stored = "ru";
    auto settings = Make();
    const LocalizedStringReference cont{"UI", "continue"};
    // Asked for before the tables have arrived, so this request has to wait for the read and still
    // give the Russian text.
    auto first = cont.GetLocalizedStringAsync();
    EXPECT_EQ(Await(std::move(first)), "Продолжить");
    EXPECT_EQ(Await(cont.GetLocalizedStringAsync(*settings->GetLocale("en"))), "Continue");
    EXPECT_EQ(Await(LocalizedStringReference{"UI", "back"}.GetLocalizedStringAsync()),
              "Back");  // from English
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no ru text"));
    // A dot steps into a nested object: "popup.title" finds "title" inside "popup", again from
    // English because the Russian file has no such object.
    EXPECT_EQ(Await(LocalizedStringReference{"UI", "popup.title"}.GetLocalizedStringAsync()), "Hello");
    // Neither Russian nor English has this entry, so its name is the result.
    EXPECT_EQ(Await(LocalizedStringReference{"UI", "nothing"}.GetLocalizedStringAsync()), "nothing");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no entry \"nothing\""));
    // German has no table file at all: English throughout.
    EXPECT_EQ(Await(cont.GetLocalizedStringAsync(*settings->GetLocale("de"))), "Continue");
    EXPECT_EQ(Await(LocalizedStringReference{}.GetLocalizedStringAsync()), "");
}

TEST_F(LocalizationFixture, ALoadedTableAnswersWithoutWaitingAndIsReadOnce) {
    auto settings = Make();
    auto a = settings->StringDatabase().GetLocalizedStringAsync("UI", "continue", "en");
    auto b = settings->StringDatabase().GetLocalizedStringAsync("UI", "back", "en");
    // Both requests come before the loop has been stepped, so the second is made while the table
    // is still on its way.
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_EQ(Await(std::move(a)), "Continue");
    EXPECT_EQ(Await(std::move(b)), "Back");
    // The file changing now makes no difference: the table stays in memory.
    Write("localization/UI/en.json", R"({"continue": "changed"})");
    auto cached = settings->StringDatabase().GetLocalizedStringAsync("UI", "continue", "en");
    // Completed at once and still with the old text: the answer came from memory, not from the
    // rewritten file.
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_EQ(cached.Result(), "Continue");
}

TEST_F(LocalizationFixture, ABrokenTableIsReportedAndTheFallbackIsShown) {
    // The JSON stops after the colon, so the file exists but cannot be parsed.
    Write("localization/UI/ru.json", R"({"continue": )");
    LogCapture log;
    store->stored = "ru";
    Make();
    EXPECT_EQ(Await(LocalizedStringReference{"UI", "continue"}.GetLocalizedStringAsync()), "Continue");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
}

TEST_F(LocalizationFixture, TableNamesCannotLeaveTheTablesFolder) {
    Write("secret/en.json", R"({"key": "leaked"})");
    LogCapture log;
    auto settings = Make();
    // Joined to the tables folder, this name would reach the file written above, which does exist.
    // The result "key" instead of "leaked" shows that the name was refused before the file was
    // used.
    EXPECT_EQ(Await(settings->StringDatabase().GetLocalizedStringAsync("../secret", "key", "en")), "key");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a valid name"));
}
