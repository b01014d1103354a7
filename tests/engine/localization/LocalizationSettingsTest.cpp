/*
 * Checks how the language at start is chosen and how a later choice is kept. The first tests feed
 * locale names and environment variables to the parser without a fixture; the others build
 * settings over the temporary folder. Those set the store and the system language before Make,
 * since the start locale is picked there, and then look at the selection, the change event and the
 * store. The last test steps the loop until the preloaded tables have arrived.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Preferences.h"
#include "engine/localization/PreferencesLocaleStore.h"
#include "engine/localization/SystemLanguage.h"

using namespace engine;

TEST(SystemLanguage, TakesTheLanguageOfALocaleName) {
    // The language is the part before the first underscore, dot or hyphen, in lower case: "RU_ru"
    // gives "ru" and "pt-BR" gives "pt". The names "C" and "POSIX" stand for no language, with or
    // without an encoding, and one letter or digits do not count as a code.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"ru_RU.UTF-8", "ru"}, {"en_US", "en"}, {"de", "de"}, {"pt-BR", "pt"},
        {"sr_RS@latin", "sr"}, {"RU_ru", "ru"}, {"C", {}},    {"POSIX", {}},
        {"C.UTF-8", {}},       {"", {}},        {"x", {}},    {"12_AB", {}},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(SystemLanguage::Parse(name), code) << name;
}

TEST(SystemLanguage, FollowsTheEnvironmentsOrderOfPrecedence) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    // The variables belong to the whole process, so their values are kept here and put back at the
    // end; otherwise later tests would run under the changed language. An absent variable is kept
    // as nullopt, so that it can be unset again rather than set to some text.
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::unsetenv("LC_ALL");
    // LANG is the last in the order and decides here.
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "de");
    ::setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    // LC_MESSAGES now names a language and goes before LANG, which still says German.
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "ru");
    ::setenv("LC_ALL", "C", 1);
    // LC_ALL comes first, and its "C" ends the search: the answer is no language, not the Russian
    // or German of the variables behind it.
    EXPECT_EQ(SystemLanguage::FromEnvironment(), std::nullopt);
    for (const auto& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

TEST_F(LocalizationFixture, OffersTheLocalesOfTheSettingsInTheirOrder) {
    auto settings = Make();
    ASSERT_EQ(settings->AvailableLocales().size(), 3u);
    EXPECT_EQ(settings->AvailableLocales()[0].code, "en");
    EXPECT_EQ(settings->AvailableLocales()[1].name, "Русский");
    // The index is the position in the settings file counted from zero, so German, the third
    // entry, has 2.
    EXPECT_EQ(settings->IndexOf(*settings->GetLocale("de")), 2);
    EXPECT_EQ(settings->FallbackLocale().code, "en");
    EXPECT_FALSE(settings->GetLocale("fr"));
}

TEST_F(LocalizationFixture, WithoutASettingsFileEnglishAndRussianAreOffered) {
    // The constructor has already written the file, so it must go before Make reads the folder.
    std::filesystem::remove(folder / "localization/settings.json");
    LogCapture log;
    auto settings = Make();
    ASSERT_EQ(settings->AvailableLocales().size(), 2u);
    EXPECT_EQ(settings->AvailableLocales()[1].code, "ru");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no settings file"));
}

TEST_F(LocalizationFixture, TheStartLocaleIsTheStoredOneThenTheSystemsThenEnglish) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<std::string> system;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"de", "ru", "de"},  // the user's choice wins
        {"fr", "ru", "ru"},  // a stored locale no longer offered is ignored
        {{}, "ru", "ru"},    // first run: the system's language
        {{}, "ja", "en"},    // not offered: English
        {{}, {}, "en"},
    };
    for (const auto& c : cases) {
        store->stored = c.stored;
        systemLanguage = c.system;
        // Each round builds new settings, because the stored and the system language matter at
        // creation; changing them afterwards would not move a locale already selected.
        EXPECT_EQ(Make()->SelectedLocale().code, c.expected);
    }
    EXPECT_EQ(store->saves, 0);  // choosing at start stores nothing
}

TEST_F(LocalizationFixture, SelectingALocaleStoresItAndRaisesTheChangeOnce) {
    auto settings = Make();
    std::vector<std::string> changes;
    settings->OnSelectedLocaleChanged().Subscribe([&](const Locale& l) { changes.push_back(l.code); }).Release();
    settings->SetSelectedLocale("ru");
    settings->SetSelectedLocale(*settings->GetLocale("ru"));  // already selected: nothing
    // An unknown code and a Locale object that is not among the offered ones are both refused, and
    // the checks below show that the earlier selection, the event list and the store stay as they
    // were.
    EXPECT_THROW(settings->SetSelectedLocale("fr"), ArgumentError);
    EXPECT_THROW(settings->SetSelectedLocale(Locale{"xx", "X"}), ArgumentError);
    EXPECT_EQ(settings->SelectedLocale().code, "ru");
    EXPECT_EQ(changes, (std::vector<std::string>{"ru"}));
    EXPECT_EQ(store->stored, "ru");
}

TEST_F(LocalizationFixture, TheSelectionSurvivesARestartThroughThePreferences) {
    const auto file = folder / "data" / Preferences::FileName;
    std::filesystem::create_directories(file.parent_path());
    {
        // These preferences write the choice to the file; the second object further down is built
        // from the same path and so stands for the next start of the app.
        auto prefs = std::make_shared<Preferences>(file);
        Make(std::make_shared<PreferencesLocaleStore>(prefs))->SetSelectedLocale("de");
    }
    // A system language other than the stored one shows that German comes from the file and not
    // from the system.
    systemLanguage = "ru";
    auto prefs = std::make_shared<Preferences>(file);
    EXPECT_EQ(prefs->GetString(PreferencesLocaleStore::DefaultKey), "de");
    EXPECT_EQ(Make(std::make_shared<PreferencesLocaleStore>(prefs))->SelectedLocale().code, "de");
}

TEST_F(LocalizationFixture, InitializationCompletesOnceThePreloadedTablesAreIn) {
    store->stored = "ru";
    auto settings = Make();
    // The loop has not been stepped since Make, so a finished read could not have been delivered
    // yet.
    EXPECT_FALSE(settings->IsInitialized());  // read on a worker thread
    Await(settings->InitializationOperation());
    EXPECT_TRUE(settings->IsInitialized());
    EXPECT_TRUE(settings->StringDatabase().TryGetTable("UI", "ru"));
    EXPECT_TRUE(settings->StringDatabase().TryGetTable("UI", "en"));  // the fallback is preloaded too
    // Asking again after completion gives a task that is already done, so late callers need not
    // step the loop.
    auto again = settings->InitializationOperation();
    EXPECT_TRUE(again.IsCompleted());
}
