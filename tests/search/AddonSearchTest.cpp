/*
 * Exercises add-on search from its smallest parts up to the running feature. The first tests feed
 * literal strings to the folding, matching, version and index classes, with no database or loop.
 * The fixture tests then store three add-ons in a temporary SQLite file and search them through
 * AddonSearch and SearchAsYouType. Those two work through tasks, so nothing completes until the
 * test steps the fixture's main loop. The ids expected there are row ids, which follow from the
 * order in which SetUp inserts the add-ons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/SqliteError.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/addons/InsertAddonCommand.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue/localizations/InsertLocalizationCommand.h"
#include "catalogue/localizations/Localization.h"
#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/tasks/RunUntilComplete.h"
#include "support/FileFaults.h"
#include "search/AddonMatcher.h"
#include "search/AddonSearch.h"
#include "search/AddonSearchIndex.h"
#include "search/GameVersion.h"
#include "search/SearchAsYouType.h"
#include "search/SelectAddonSearchTextsCommand.h"
#include "search/TextFolder.h"
#include "search/VersionFilter.h"

using namespace search;

namespace {

// The text must be a version that Parse accepts, because the result is dereferenced without a
// check.
VersionFilter Only(const char* version) {
    return VersionFilter(*GameVersion::Parse(version));
}

}  // namespace

TEST(AddonMatcher, MatchesEveryQueryWordAsTheStartOfSomeWord) {
    struct Case {
        const char* query;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"меб", "Мебель для дома", true},
        {"МЕБ", "мебель", true},  // case
        {"Furn", "Modern FURNITURE pack", true},
        {"ёлка", "Новогодняя елка", true},  // "ё" typed, "е" written
        {"елоч", "Ёлочные игрушки", true},  // and the other way
        {"cafe", "Café blocks", true},      // Latin accents
        {"CAFÉ", "cafe", true},
        {"бой", "Бои без правил", false},  // "й" is a letter of its own, not "и" with a mark
        {"бои", "Бойцы", false},
        {"бой", "БОЙЦЫ", true},
        {"бель", "Мебель", false},             // inside a word is no word start
        {"дом меб", "Мебель для дома", true},  // several words, any order
        {"дом кух", "Мебель для дома", false},
        {"steve s", "Steve's house", true},  // punctuation splits words
        {"", "anything", true},              // an empty query matches everything
        {"  !! ", "anything", true},         // so does one without letters
        {"1.20", "Pack for 1.20", true},     // digits are words too
        {"x", "", false},
    };
    for (const Case& c : cases) {
        const AddonMatcher matcher(c.query);
        // The two sides are prepared differently: the matcher takes the query as typed and folds
        // it itself, while Matches expects a name that has already been folded.
        EXPECT_EQ(matcher.Matches(TextFolder::Fold(c.name)), c.matches) << c.query << " / " << c.name;
    }
}

TEST(AddonMatcher, FoldsIntoSpacedWords) {
    // Every folded word, the first included, has a space before it, so a word start can be told
    // from the middle of a word. The hyphen and the exclamation mark only separate words, and "ß"
    // becomes two letters.
    EXPECT_EQ(TextFolder::Fold("  Ёжик-в Тумане! Straße"), " ежик в тумане strasse");
    EXPECT_EQ(TextFolder::FoldWords("Ёжик, ТУМАН"), (std::vector<std::string>{"ежик", "туман"}));
    // Text without letters or digits folds to nothing at all, not to a lone space.
    EXPECT_EQ(TextFolder::Fold("..."), "");
    EXPECT_EQ(TextFolder::Fold("Бой Ёлки Ćafé"), " бой елки cafe");  // "й" stays one composed letter
}

TEST(AddonSearchIndex, NameMatchesComeBeforeDescriptionMatchesEachInCatalogueOrder) {
    AddonSearchIndex index("ru");
    index.Add(1, "Кухня", "Мебель для кухни", "1.20");
    index.Add(2, "Мебель Плюс", "Столы и стулья", "");
    index.Add(3, "Деревья", "Леса и рощи", "1.21");
    index.Add(4, "Стулья", "Вся мебель", "");
    index.Add(5, "Мебельный магазин", "Магазин", "");
    // Names 2 and 5 contain a word starting with "меб", so they lead; 1 and 4 have it only in the
    // description and follow. Sorting by id alone would give 1, 2, 4, 5.
    EXPECT_EQ(index.Find("меб"), (std::vector<int>{2, 5, 1, 4}));
    EXPECT_EQ(index.Find("стул"), (std::vector<int>{4, 2}));
    // An empty query matches every name, so there is no second group and plain catalogue order
    // remains.
    EXPECT_EQ(index.Find(""), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(index.Find("самолёт"), std::vector<int>{});
    EXPECT_GT(index.MemoryBytes(), 0u);
}

TEST(VersionFilter, LetsThroughTheVersionAndItsLaterPatchesCombinedWithTheQuery) {
    AddonSearchIndex index("en");
    index.Add(1, "Castle", "", "1.20.10\n1.21");
    index.Add(2, "Castle walls", "", "1.20");
    index.Add(3, "Castle town", "", "");  // no versions
    // Versions are compared part by part, not as text: "1.20" begins with the characters "1.2",
    // yet the filter 1.2 may find only this add-on.
    index.Add(4, "Farm", "A castle farm", "1.2 1.19");
    // The line ending must not stick to the number, or the filter 1.20 would miss this add-on.
    index.Add(5, "Bridge", "", "1.20.1\r\n");
    struct Case {
        const char* query;
        // No value stands for the unfiltered search and becomes a default-constructed
        // VersionFilter below.
        std::optional<const char*> version;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"", std::nullopt, {1, 2, 3, 4, 5}},  // All versions: everything, also without versions
        {"", "1.20", {1, 2, 5}},              // exact and later patches
        {"", "1.20.10", {1}},                 // exact only
        {"", "1.2", {4}},                     // 1.2 is not 1.20
        {"", "1.21", {1}},
        {"", "1.22", {}},
        {"castle", "1.20", {1, 2}},              // combined with a query
        {"castle", std::nullopt, {1, 2, 3, 4}},  // the description match last
        {"castle", "1.19", {4}},
    };
    for (const Case& c : cases) {
        const VersionFilter filter = c.version ? Only(*c.version) : VersionFilter();
        EXPECT_EQ(index.Find(c.query, filter), c.ids) << c.query << " " << (c.version ? *c.version : "all");
    }
}

TEST(VersionFilter, OffersAllVersionsFirstThenTheCatalogueVersionsNewestFirst) {
    AddonSearchIndex index("en");
    index.Add(1, "a", "", "1.9 1.20.10 1.20");
    // A comma separates versions just as a space or line break does, and "beta", which does not
    // parse, adds no option.
    index.Add(2, "b", "", "1.21,1.20 beta");
    index.Add(3, "c", "", "1.20.0 1.9.0.0");  // the same versions written out
    index.Add(4, "d", "", "");
    std::vector<std::string> labels;
    for (const VersionFilter& option : VersionFilter::Options(index.Versions()))
        labels.push_back(option.IsAll() ? "all" : option.version()->ToString());
    // Ordering is numeric: as text, 1.9 would come out as the newest. Each version is offered
    // once, although 1.20 and 1.9 each occur in more than one add-on.
    EXPECT_EQ(labels, (std::vector<std::string>{"all", "1.21", "1.20.10", "1.20", "1.9"}));
}

TEST(GameVersion, ParsesDottedNumbersOnly) {
    EXPECT_EQ(GameVersion::Parse("1.20.10")->parts(), (std::vector<int>{1, 20, 10}));
    // A single dot at the end is tolerated, whereas a leading dot or an empty part in the middle
    // makes the text invalid.
    EXPECT_EQ(GameVersion::Parse("1.21.")->ToString(), "1.21");
    // The last entry has digits only but does not fit the int that holds a part, so it is refused
    // instead of wrapping round.
    for (const char* bad : {"", ".", "1..2", "beta", "1.2a", ".5", "99999999999"})
        EXPECT_FALSE(GameVersion::Parse(bad)) << bad;
    EXPECT_LT(*GameVersion::Parse("1.9"), *GameVersion::Parse("1.20"));
    // Zero patches name the version itself.
    EXPECT_EQ(GameVersion::Parse("1.20.0"), GameVersion::Parse("1.20"));
    EXPECT_EQ(GameVersion::Parse("1.20.0.0")->ToString(), "1.20");
    // Trailing zeros are dropped only down to two parts, so this does not shrink to "1".
    EXPECT_EQ(GameVersion::Parse("1.0.0")->ToString(), "1.0");
    // Works because 1.20.0 is reduced to the parts 1, 20, which begin 1, 20, 10. With the zero
    // kept, the third parts would differ.
    EXPECT_TRUE(GameVersion::Parse("1.20.0")->Covers(*GameVersion::Parse("1.20.10")));
}

namespace {

// Gives each test its own database file with the same three add-ons, and a loop to drive the
// asynchronous searches.
class CatalogueSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        executor = std::make_shared<catalogue::DataBaseCommandExecutor>((folder / "objectsList.db").string());
        executor->OpenConnection();
        catalogue::CreateLocalizationCommand create;
        // These are the only languages the table is made for; a search in another one, such as
        // "de", fails in the database.
        create.Locales = {"ru", "en"};
        executor->ExecuteNonQuery(create);
        executor->ExecuteNonQuery(*catalogue::Addon::CreateTableCommand());
        AddAddon({{"ru", "Мебель"}, {"en", "Furniture"}}, {{"ru", "Столы"}, {"en", "Tables"}}, "1.20.10");
        AddAddon({{"ru", "Ёлки"}, {"en", "Trees"}}, {{"ru", "Лес и мебель"}, {"en", "Forest"}}, std::nullopt);
        AddAddon({{"ru", "Замок"}}, {{"ru", "Крепость"}}, "1.21");  // no English texts
    }

    // Stores one text in its languages and returns its row id. The id has to be read straight
    // after the insert, since the next insert on the connection replaces it.
    int AddText(const catalogue::LocaleTextMap& texts) {
        catalogue::InsertLocalizationCommand insert;
        insert.Value.LocalizedString = catalogue::LocalizedString::FromDictionary(texts);
        executor->ExecuteNonQuery(insert);
        return static_cast<int>(executor->ExecuteScalar(catalogue::LastInsertRowIdCommand()).AsInt64());
    }
    void AddAddon(const catalogue::LocaleTextMap& name, const catalogue::LocaleTextMap& description,
                  std::optional<std::string> versions) {
        // Both texts are inserted before the add-on itself, because its row refers to them by id.
        catalogue::InsertAddonCommand insert;
        insert.Value.AddonNameLocalizationId = AddText(name);
        insert.Value.DescrtiptionLocalizationId = AddText(description);
        insert.Value.PreviewImageFileKey = "addons/x/icon.png";
        insert.Value.Versions = std::move(versions);
        executor->ExecuteNonQuery(insert);
    }

    // Steps the loop until the task is done and hands back its result, so a test can use an
    // asynchronous call like a plain one.
    template <class T>
    T Run(engine::Task<T> task) {
        return engine::RunUntilComplete(loop, task);
    }

    // Members are destroyed in reverse order: the fixture releases the executor before the folder
    // deletes the database file.
    engine::MainLoop loop;
    testsupport::TempFolder folder;
    std::shared_ptr<catalogue::DataBaseCommandExecutor> executor;
};

}  // namespace

TEST_F(CatalogueSearchTest, SearchesTheSelectedLanguageAndRebuildsWhenItChanges) {
    auto search = std::make_shared<AddonSearch>(executor);
    // Add-on 1 matches by its name and add-on 2 by its description, "Лес и мебель".
    EXPECT_EQ(Run(search->Find("ru", "меб", {})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Run(search->Find("ru", "елк", {})), std::vector<int>{2});
    auto ruIndex = Run(search->Index("ru"));
    EXPECT_EQ(Run(search->Index("ru")), ruIndex);  // kept, not rebuilt
    EXPECT_EQ(Run(search->Find("en", "меб", {})), std::vector<int>{});
    EXPECT_EQ(Run(search->Find("en", "fur", {})), std::vector<int>{1});
    EXPECT_EQ(Run(search->Find("en", "", {})), (std::vector<int>{1, 2, 3}));  // NULL texts kept as empty
    // The searches in English replaced the Russian index, so asking for it again builds a new one.
    EXPECT_NE(Run(search->Index("ru")), ruIndex);
    // Add-on 1 passes through its patch 1.20.10; add-on 2 lists no version and add-on 3 only 1.21.
    EXPECT_EQ(Run(search->Find("ru", "", Only("1.20"))), std::vector<int>{1});
    std::vector<std::string> labels;
    for (const auto& option : Run(search->VersionOptions("ru")))
        labels.push_back(option.IsAll() ? "all" : option.version()->ToString());
    EXPECT_EQ(labels, (std::vector<std::string>{"all", "1.21", "1.20.10"}));
}

TEST_F(CatalogueSearchTest, AChosenLanguageHasItsIndexBuiltBeforeTheFirstSearch) {
    engine::LocalizationOptions options;
    options.contentRoots = {std::filesystem::path(APP_SOURCE_DIR) / "content"};
    // Makes Russian the language selected at the start, which the first wait for an index below
    // relies on.
    options.systemLanguage = [] { return std::optional<std::string>("ru"); };
    auto localization = engine::LocalizationSettings::Create(options);
    engine::RunUntil(loop, [&] { return localization->IsInitialized(); });  // no table load left pending
    auto search = std::make_shared<AddonSearch>(executor);
    search->Follow(*localization);
    engine::RunUntil(loop, [&] { return search->IsReady("ru"); });
    localization->SetSelectedLocale("en");
    // Checked before the loop is stepped again: the old index goes at the moment of the change,
    // while the new one is ready only after the loop has run.
    EXPECT_FALSE(search->IsReady("ru"));  // one language's index is kept at a time
    engine::RunUntil(loop, [&] { return search->IsReady("en"); });
    EXPECT_EQ(Run(search->Find("en", "tree", {})), std::vector<int>{2});
}

TEST_F(CatalogueSearchTest, ALanguageWithoutColumnFailsItsSearchAndOthersStillWork) {
    auto search = std::make_shared<AddonSearch>(executor);
    // The task is kept and awaited by hand, so that its error can be examined instead of its
    // result being taken.
    auto failed = search->Find("de", "x", {});
    engine::RunUntil(loop, [&] { return failed.IsCompleted(); });
    ASSERT_NE(failed.Error(), nullptr);
    EXPECT_TRUE(failed.ErrorIs<catalogue::SqliteError>());
    EXPECT_EQ(Run(search->Find("ru", "зам", {})), std::vector<int>{3});
    SelectAddonSearchTextsCommand unsafe;
    // A locale that is not a plain language name is refused while the command is being built,
    // before the executor is involved.
    unsafe.Locale = "ru LocalizedString FROM Localization; --";
    EXPECT_THROW(unsafe.Command(), engine::ArgumentError);
}

TEST_F(CatalogueSearchTest, TypingSearchesOnceAfterThePauseAndOnlyTheNewestResultIsShown) {
    auto search = std::make_shared<AddonSearch>(executor);
    std::vector<std::vector<int>> shown;
    // The callback writes to the local list by reference, so the list is declared first and
    // outlives the object that calls it.
    auto typing =
        std::make_shared<SearchAsYouType>(search, [&](const std::vector<int>& ids) { shown.push_back(ids); });
    loop.SetTimeScale(0.0);  // the pause runs on the real clock

    typing->Request("ru", "м", {});
    loop.Step(0.1);
    typing->Request("ru", "ме", {});
    loop.Step(0.1);
    typing->Request("ru", "меб", {});
    const double lastKey = loop.RealClock().Time();
    // By the end of these steps the first key is 0.3 s old but the last only 0.1 s; the pause
    // counts from the last.
    for (int i = 0; i < 6; ++i) loop.Step(1.0 / 60.0);  // 0.1 s: still in the pause
    EXPECT_TRUE(shown.empty());
    engine::RunUntil(loop, [&] { return !shown.empty(); });
    // The small tolerance absorbs rounding from adding up many step lengths.
    EXPECT_GE(loop.RealClock().Time() - lastKey, SearchAsYouType::kPause - 1e-9);
    // Three requests gave one result, that of "меб"; "м" and "ме" never reached the list.
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1, 2}}));

    // A search overtaken by a newer request is dropped, even when it finishes first.
    typing->RequestNow("ru", "зам", {});
    // Both requests would find add-on 3, one by the name "Замок" and one by version 1.21, so it is
    // the count of two below that shows the first was dropped.
    typing->Request("ru", "", Only("1.21"));
    engine::RunUntil(loop, [&] { return !typing->IsBusy(); });
    EXPECT_EQ(shown.back(), std::vector<int>{3});
    EXPECT_EQ(shown.size(), 2u);

    // Nothing arrives for a screen that went away.
    typing->Request("ru", "ёлк", {});
    typing.reset();
    // Half a second of steps gives the abandoned request time to show up as a third entry if it
    // were still alive.
    for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60.0);
    EXPECT_EQ(shown.size(), 2u);
}
