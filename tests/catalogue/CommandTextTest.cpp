/*
 * Pins the exact SQL text that the command objects compose, without opening a database. A table of
 * named cases pairs a function that builds a command and returns its text with the expected
 * string, and one test walks through the table. Further tests cover what a table of texts can't
 * show: that text is composed anew at each call, that the static factories return separate
 * objects, and that unfit locale codes and values with a zero byte throw. The last test covers
 * LocalizedString, whose order decides the column order of a localization insert.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/addon_categories/AddonCategory.h"
#include "catalogue/addon_categories/CreateAddonCategoryCommand.h"
#include "catalogue/addon_categories/InsertAddonsCategoriesCommand.h"
#include "catalogue/addon_files/AddonFile.h"
#include "catalogue/addon_files/CreateAddonFilesCommand.h"
#include "catalogue/addon_files/InsertAddonFilesCommand.h"
#include "catalogue/addon_files/SelectAddonFileKeysCommand.h"
#include "catalogue/addon_images/AddonImage.h"
#include "catalogue/addon_images/CreateAddonImageCommand.h"
#include "catalogue/addon_images/InsertAddonImageCommand.h"
#include "catalogue/addon_images/SelectAddonImageFileKeysCommand.h"
#include "catalogue/addons/Addon.h"
#include "catalogue/addons/CreateAddonCommand.h"
#include "catalogue/addons/InsertAddonCommand.h"
#include "catalogue/addons/SelectAddonCommand.h"
#include "catalogue/addons/SelectAddonsIdCommand.h"
#include "catalogue/categories/Category.h"
#include "catalogue/categories/CreateCategoryCommand.h"
#include "catalogue/categories/InsertCategoryCommand.h"
#include "catalogue/categories/SelectCategoriesIdCommand.h"
#include "catalogue/categories/SelectCategoryCommand.h"
#include "catalogue/general_commands/DropTableCommand.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/general_commands/LimitCommand.h"
#include "catalogue/general_commands/OffsetCommand.h"
#include "catalogue/general_commands/SeveralCommand.h"
#include "catalogue/general_commands/StringCommand.h"
#include "catalogue/general_commands/UniteCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue/localizations/InsertLocalizationCommand.h"
#include "catalogue/localizations/Localization.h"
#include "catalogue/localizations/SelectAllLocalizationColumnsCommand.h"
#include "catalogue/localizations/SelectLocalizedStringCommand.h"
#include "catalogue/saved_data/favorite_addons/CreateFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/DeleteFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/FavoriteAddons.h"
#include "catalogue/saved_data/favorite_addons/InsertFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonCommand.h"
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonsCommand.h"
#include "catalogue/saved_data/rating/CreateRatingCommand.h"
#include "catalogue/saved_data/rating/InsertRatingCommand.h"
#include "catalogue/saved_data/rating/SelectRatingCommand.h"
#include "engine/core/Errors.h"

using namespace catalogue;

namespace {

// One row of the table. The command is built inside compose, so nothing is composed until the test
// calls it, and name serves to identify the row when a comparison fails.
struct TextCase {
    const char* name;
    std::function<std::string()> compose;
    std::string expected;
};

// Wraps raw SQL in a shared pointer, the form in which SeveralCommand and UniteCommand take their
// parts.
std::shared_ptr<const ICommand> Text(std::string text) {
    return std::make_shared<StringCommand>(std::move(text));
}

LocalizedString Texts(LocaleTextMap pairs) {
    return LocalizedString::FromDictionary(pairs);
}

// Adjacent string literals are joined by the compiler, so the places where long expected texts are
// split mean nothing. The spaces inside the quotes do count, since the comparison is exact.
std::vector<TextCase> Cases() {
    return {
        {"StringCommand", [] { return StringCommand("SELECT 1").Command(); }, "SELECT 1"},
        {"SeveralCommand empty", [] { return SeveralCommand().Command(); }, ""},
        {"SeveralCommand one", [] { return SeveralCommand({Text("X")}).Command(); }, "X;"},
        {"SeveralCommand two",
         [] {
             // A semicolon follows each part, including the last, so the parts run as separate
             // statements. With no parts the text is empty.
             return SeveralCommand({Text("A"), Text("B")}).Command();
         },
         "A;B;"},
        {"UniteCommand with limit",
         [] {
             // UniteCommand puts a space after each part where SeveralCommand puts a semicolon, so
             // the parts form one statement. The last part gets its space too, hence the blank
             // after 20.
             auto limit = std::make_shared<LimitCommand>();
             limit->Limit = 20;
             return UniteCommand({Text("SELECT Id FROM Addon"), limit}).Command();
         },
         "SELECT Id FROM Addon LIMIT 20 "},
        {"LimitCommand negative",
         [] {
             LimitCommand c;
             // A negative limit is passed through unchanged. SQLite reads it as no upper bound.
             c.Limit = -1;
             return c.Command();
         },
         "LIMIT -1"},
        {"OffsetCommand",
         [] {
             // This is a bare clause. SQLite's grammar accepts OFFSET after a LIMIT, so it can't
             // follow a select on its own.
             OffsetCommand c;
             c.Offset = 40;
             return c.Command();
         },
         "OFFSET 40"},
        {"DropTableCommand", [] { return DropTableCommand("AddonFile").Command(); },
         "DROP TABLE IF EXISTS AddonFile"},
        {"LastInsertRowIdCommand", [] { return LastInsertRowIdCommand().Command(); },
         "SELECT last_insert_rowid()"},

        {"CreateLocalizationCommand en ru",
         [] {
             CreateLocalizationCommand c;
             // Columns follow the order of this list, here en before ru, while the schema fixture
             // that lists ru first gets ru first.
             c.Locales = {"en", "ru"};
             return c.Command();
         },
         "CREATE TABLE IF NOT EXISTS Localization(Id INTEGER PRIMARY KEY AUTOINCREMENT,enLocalizedString "
         "TEXT,ruLocalizedString TEXT)"},
        {"CreateCategoryCommand", [] { return CreateCategoryCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS Category(Id INTEGER PRIMARY KEY "
         "AUTOINCREMENT,CategoryNameLocalizationId "
         "INTEGER NOT NULL,PreviewImageFileKey TEXT,FOREIGN KEY (CategoryNameLocalizationId)REFERENCES "
         "Localization (Id))"},
        {"CreateAddonCommand", [] { return CreateAddonCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS Addon(Id INTEGER PRIMARY KEY AUTOINCREMENT,AddonNameLocalizationId "
         "INTEGER,PreviewImageFileKey TEXT,DescrtiptionLocalizationId INTEGER,Versions TEXT,FOREIGN KEY "
         "(AddonNameLocalizationId)REFERENCES Localization (Id),FOREIGN KEY "
         "(DescrtiptionLocalizationId)REFERENCES "
         "Localization (Id))"},
        {"CreateAddonCategoryCommand", [] { return CreateAddonCategoryCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS AddonCategory(AddonId INTEGER NOT NULL,CategoryId INTEGER NOT "
         "NULL,UNIQUE(AddonId, CategoryId),FOREIGN KEY (AddonId)REFERENCES Addon (Id),FOREIGN KEY "
         "(CategoryId)REFERENCES Category (Id))"},
        {"CreateAddonImageCommand", [] { return CreateAddonImageCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS AddonImage(Id INTEGER PRIMARY KEY AUTOINCREMENT,AddonId INTEGER NOT "
         "NULL,ImageFileKey TEXT NOT NULL,FOREIGN KEY (AddonId)REFERENCES Addon (Id))"},
        {"CreateAddonFilesCommand", [] { return CreateAddonFilesCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS AddonFile(AddonId INTEGER NOT NULL,FileKey TEXT NOT "
         "NULL,UNIQUE(AddonId),FOREIGN "
         "KEY (AddonId)REFERENCES Addon (Id))"},
        {"CreateFavoriteAddonsCommand", [] { return CreateFavoriteAddonsCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS FavoriteAddons(AddonId INTEGER NOT NULL,UNIQUE(AddonId))"},
        {"CreateRatingCommand", [] { return CreateRatingCommand().Command(); },
         "CREATE TABLE IF NOT EXISTS Rating(AddonId INTEGER NOT NULL,Rate REAL NOT NULL CHECK(Rate > 0 AND "
         "Rate <= "
         "5),UNIQUE(AddonId))"},

        {"InsertAddonCommand without versions",
         [] {
             // Versions is left unset and comes out as the keyword NULL, without quotes.
             InsertAddonCommand c;
             c.Value.AddonNameLocalizationId = 1;
             c.Value.PreviewImageFileKey = "addons/12/icon.png";
             c.Value.DescrtiptionLocalizationId = 2;
             return c.Command();
         },
         "INSERT INTO Addon(AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
         "Versions)VALUES(1, 'addons/12/icon.png', 2, NULL)"},
        {"InsertAddonCommand empty versions is NULL",
         [] {
             InsertAddonCommand c;
             c.Value.AddonNameLocalizationId = 1;
             c.Value.PreviewImageFileKey = "k";
             c.Value.DescrtiptionLocalizationId = 2;
             // An empty string is treated like an unset one, so a reader of the table can't tell
             // the two apart. The category's preview key behaves differently.
             c.Value.Versions = "";
             return c.Command();
         },
         "INSERT INTO Addon(AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
         "Versions)VALUES(1, 'k', 2, NULL)"},
        {"InsertAddonCommand with versions",
         [] {
             InsertAddonCommand c;
             c.Value.AddonNameLocalizationId = 3;
             c.Value.PreviewImageFileKey = "k";
             c.Value.DescrtiptionLocalizationId = 4;
             // The quote inside the value is doubled, so 1.21' becomes 1.21'' and the literal's
             // own closing quote follows. The line break is kept as it is.
             c.Value.Versions = "1.20\r\n1.21'";
             return c.Command();
         },
         "INSERT INTO Addon(AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
         "Versions)VALUES(3, 'k', 4, '1.20\r\n1.21''')"},
        {"InsertCategoryCommand with key",
         [] {
             InsertCategoryCommand c;
             c.Value.Id = 7;
             // The name id is written as the text '2', unlike the bare numbers in the addon
             // insert. Storage stays numeric because the column is declared INTEGER.
             c.Value.CategoryNameLocalizationId = 2;
             c.Value.PreviewImageFileKey = "categories/7/icon.png";
             return c.Command();
         },
         "INSERT INTO Category(Id, CategoryNameLocalizationId, PreviewImageFileKey)VALUES(7, '2', "
         "'categories/7/icon.png')"},
        {"InsertCategoryCommand absent key is NULL",
         [] {
             // PreviewImageFileKey is left without a value here, and that is what produces NULL.
             InsertCategoryCommand c;
             c.Value.Id = 7;
             c.Value.CategoryNameLocalizationId = 2;
             return c.Command();
         },
         "INSERT INTO Category(Id, CategoryNameLocalizationId, PreviewImageFileKey)VALUES(7, '2', NULL)"},
        {"InsertCategoryCommand empty key stays a literal",
         [] {
             InsertCategoryCommand c;
             c.Value.Id = 7;
             c.Value.CategoryNameLocalizationId = 2;
             // Present but empty gives '' and not NULL, so for categories an empty key and a
             // missing key remain distinct in the table.
             c.Value.PreviewImageFileKey = "";
             return c.Command();
         },
         "INSERT INTO Category(Id, CategoryNameLocalizationId, PreviewImageFileKey)VALUES(7, '2', '')"},
        {"InsertAddonsCategoriesCommand",
         [] {
             InsertAddonsCategoriesCommand c;
             // Filled by position: the addon id comes first, then the category id. Swapping them
             // would still compile, as both are integers.
             c.Value = {5, 3};
             return c.Command();
         },
         "INSERT INTO AddonCategory(AddonId, CategoryId)VALUES(5, 3)"},
        {"InsertAddonImageCommand",
         [] {
             // The insert names no Id column, so SQLite assigns the image's id.
             InsertAddonImageCommand c;
             c.Value.AddonId = 5;
             c.Value.ImageFileKey = "addons/5/scr/1.png";
             return c.Command();
         },
         "INSERT INTO AddonImage(AddonId, ImageFileKey) VALUES(5, 'addons/5/scr/1.png')"},
        {"InsertAddonFilesCommand",
         [] {
             InsertAddonFilesCommand c;
             // A key with several dots passes through whole; nothing is cut off or split at an
             // extension.
             c.Value = {5, "addons/5/k2f9x0qa.7tb.mcaddon"};
             return c.Command();
         },
         "INSERT INTO AddonFile(AddonId, FileKey) VALUES(5, 'addons/5/k2f9x0qa.7tb.mcaddon')"},
        {"InsertLocalizationCommand",
         [] {
             InsertLocalizationCommand c;
             // The column list and the value list are both built in the order the locales were
             // added, which keeps each text under its own column. The apostrophe is doubled and
             // the Cyrillic text is left unchanged.
             c.Value.LocalizedString = Texts({{"en", "Steve's house"}, {"ru", "Дом"}});
             return c.Command();
         },
         "INSERT INTO Localization(enLocalizedString, ruLocalizedString)VALUES('Steve''s house', 'Дом')"},
        {"InsertFavoriteAddonsCommand",
         [] {
             InsertFavoriteAddonsCommand c;
             // FavoriteAddons is unique on AddonId and this is a plain INSERT, so adding the same
             // favorite twice fails in SQLite.
             c.AddonId = 9;
             return c.Command();
         },
         "INSERT INTO FavoriteAddons(AddonId) VALUES(9)"},
        {"InsertRatingCommand",
         [] {
             InsertRatingCommand c;
             // With UNIQUE(AddonId) on the table, OR REPLACE makes a new rating for addon 9 take
             // the place of the earlier one. The table's CHECK accepts rates above 0 and up to 5.
             c.Value = {9, 4.5f};
             return c.Command();
         },
         "INSERT OR REPLACE INTO Rating(AddonId, Rate) VALUES(9, 4.5)"},
        {"InsertRatingCommand whole rate",
         [] {
             InsertRatingCommand c;
             // A whole rate is written without a decimal part, 3 and not 3.0. The REAL column
             // still stores it as a floating-point number.
             c.Value = {9, 3.0f};
             return c.Command();
         },
         "INSERT OR REPLACE INTO Rating(AddonId, Rate) VALUES(9, 3)"},

        {"SelectAddonsIdCommand all", [] { return SelectAddonsIdCommand().Command(); },
         "SELECT Id FROM Addon"},
        {"SelectAddonsIdCommand of a category",
         [] {
             SelectAddonsIdCommand c;
             // Setting the category adds the join. The unqualified Id is unambiguous because
             // AddonCategory has no column of that name.
             c.CategoryId = 3;
             return c.Command();
         },
         "SELECT Id FROM Addon JOIN AddonCategory ON AddonCategory.AddonId = Id WHERE "
         "AddonCategory.CategoryId = 3"},
        {"SelectAddonCommand",
         [] {
             SelectAddonCommand c;
             // The order of the four selected columns is a contract with the code that reads them
             // by index.
             c.AddonId = 7;
             return c.Command();
         },
         "SELECT AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, Versions FROM "
         "Addon WHERE "
         "Id = 7"},
        {"SelectCategoriesIdCommand", [] { return SelectCategoriesIdCommand().Command(); },
         "SELECT Id FROM Category"},
        {"SelectCategoryCommand",
         [] {
             SelectCategoryCommand c;
             // The id itself isn't selected, so the name id is column 0 and the preview key is
             // column 1.
             c.CategoryId = 2;
             return c.Command();
         },
         "SELECT CategoryNameLocalizationId, PreviewImageFileKey FROM Category WHERE Id = 2"},
        {"SelectAddonImageFileKeysCommand",
         [] {
             SelectAddonImageFileKeysCommand c;
             // The text has no ORDER BY, so the order of the keys is whatever SQLite's scan
             // yields.
             c.AddonId = 4;
             return c.Command();
         },
         "SELECT ImageFileKey FROM AddonImage WHERE AddonId = 4"},
        {"SelectAddonFileKeysCommand",
         [] {
             SelectAddonFileKeysCommand c;
             // AddonFile allows one row per addon, so this select gives at most one key.
             c.AddonId = 4;
             return c.Command();
         },
         "SELECT FileKey FROM AddonFile WHERE AddonId = 4"},
        {"SelectLocalizedStringCommand",
         [] {
             SelectLocalizedStringCommand c;
             // The code is placed directly before LocalizedString to form the column name: ru
             // gives ruLocalizedString.
             c.Locale = "ru";
             c.Id = 5;
             return c.Command();
         },
         "SELECT ruLocalizedString FROM Localization WHERE Id = 5"},
        {"SelectLocalizedStringCommand upper case",
         [] {
             SelectLocalizedStringCommand c;
             // The case of the code is kept, giving ENLocalizedString. SQLite matches column names
             // without regard to ASCII case, so the lower-case column is still found.
             c.Locale = "EN";
             c.Id = 1;
             return c.Command();
         },
         "SELECT ENLocalizedString FROM Localization WHERE Id = 1"},
        {"SelectAllLocalizationColumnsCommand",
         [] { return SelectAllLocalizationColumnsCommand().Command(); }, "SELECT * FROM Localization"},
        {"DeleteFavoriteAddonsCommand",
         [] {
             DeleteFavoriteAddonsCommand c;
             // Deleting an addon that isn't a favorite matches no row, which SQL doesn't treat as
             // an error.
             c.AddonId = 6;
             return c.Command();
         },
         "DELETE FROM FavoriteAddons WHERE AddonId = 6"},
        {"SelectFavoriteAddonCommand",
         [] {
             SelectFavoriteAddonCommand c;
             // Selects the same id it filters on, so the presence of a row is the answer.
             c.AddonId = 6;
             return c.Command();
         },
         "SELECT AddonId FROM FavoriteAddons WHERE AddonId = 6"},
        {"SelectFavoriteAddonsCommand", [] { return SelectFavoriteAddonsCommand().Command(); },
         "SELECT AddonId FROM FavoriteAddons"},
        {"SelectRatingCommand",
         [] {
             SelectRatingCommand c;
             c.AddonId = 6;
             return c.Command();
         },
         "SELECT Rate FROM Rating WHERE AddonId = 6"},
    };
}

}  // namespace

TEST(CommandText, EveryCommandComposesItsExactText) {
    // EXPECT_EQ doesn't stop the loop, so one run reports all the texts that differ, each with its
    // case name.
    for (const auto& c : Cases()) EXPECT_EQ(c.compose(), c.expected) << c.name;
}

TEST(CommandText, IsComposedFromTheFieldsAtEachCall) {
    auto command = Addon::SelectAddonCommand();
    command->AddonId = 1;
    // "Id = 1" is six characters long, so the last six hold the whole condition. Were the text
    // cached, the second check would still see 1.
    EXPECT_EQ(command->Command().substr(command->Command().size() - 6), "Id = 1");
    command->AddonId = 2;
    EXPECT_EQ(command->Command().substr(command->Command().size() - 6), "Id = 2");
}

// The factories must not hand out a shared instance, or a field set by one user would show up in
// another user's command.
TEST(CommandText, RecordPropertiesGiveANewObjectAtEachRead) {
    auto first = Addon::InsertCommand();
    auto second = Addon::InsertCommand();
    // Compares the pointers, not the contents: two fresh commands have equal fields but different
    // addresses.
    EXPECT_NE(first, second);
    first->Value.AddonNameLocalizationId = 9;
    EXPECT_EQ(second->Value.AddonNameLocalizationId, 0);
    // Both temporaries live until the end of the statement, so equal addresses could come only
    // from a shared object.
    EXPECT_NE(Category::SelectCommand(), Category::SelectCommand());
    EXPECT_NE(Localization::SelectLocalizedStringCommand(), Localization::SelectLocalizedStringCommand());
}

// A locale code becomes part of an unquoted column name, where doubling quotes is no help. Codes
// that don't fit an identifier are therefore refused with ArgumentError before a text is returned.
TEST(CommandText, LocaleCodesMustBePlainIdentifiers) {
    // Covers an empty code, punctuation, inner spaces, non-ASCII letters and a trailing line
    // break. The last one catches a check that ignores the end of the string.
    const std::vector<std::string> rejected = {"", "en)", "en TEXT,x", "ru--", "e n", "рус", "en\n"};
    for (const auto& code : rejected) {
        CreateLocalizationCommand create;
        // The valid "ru" stands first, so checking just the first entry would let the bad code
        // through.
        create.Locales = {"ru", code};
        EXPECT_THROW(create.Command(), engine::ArgumentError) << code;

        InsertLocalizationCommand insert;
        // AddLocalization accepts the code as given; the exception is expected from Command().
        insert.Value.LocalizedString.AddLocalization(code, "x");
        EXPECT_THROW(insert.Command(), engine::ArgumentError) << code;

        SelectLocalizedStringCommand select;
        select.Locale = code;
        EXPECT_THROW(select.Command(), engine::ArgumentError) << code;
    }
    // The tool writes lower case; only the app's select may name a column in another case.
    CreateLocalizationCommand upper;
    upper.Locales = {"RU"};
    EXPECT_THROW(upper.Command(), engine::ArgumentError);
    CreateLocalizationCommand plain;
    // Underscores and digits are allowed after the first letter.
    plain.Locales = {"pt_br", "zh2"};
    EXPECT_NO_THROW(plain.Command());
}

TEST(CommandText, ValuesHoldingANulCharacterAreRejected) {
    InsertAddonImageCommand image;
    // The explicit length keeps the zero byte and what follows it. Built from the literal alone,
    // the string would end after "a" and the check would have nothing to find.
    image.Value.ImageFileKey = std::string("a\0b", 3);
    EXPECT_THROW(image.Command(), engine::ArgumentError);

    InsertLocalizationCommand text;
    // The zero byte is checked in localized texts as well as in keys, here ahead of a quote that
    // would otherwise be doubled.
    text.Value.LocalizedString.AddLocalization("en", std::string("x\0'); DROP TABLE Addon; --", 27));
    EXPECT_THROW(text.Command(), engine::ArgumentError);
}

TEST(LocalizedString, KeepsInsertionOrderAndRejectsADuplicateLocale) {
    LocalizedString text;
    text.AddLocalization("ru", "Дом");
    text.AddLocalization("en", "House");
    EXPECT_EQ(text.Locales(), (std::vector<std::string>{"ru", "en"}));
    EXPECT_EQ(text.Values(), (std::vector<std::string>{"Дом", "House"}));
    // A repeated locale would put the same column twice into the insert, so it is refused. The
    // count below shows that the failed call added nothing.
    EXPECT_THROW(text.AddLocalization("ru", "again"), engine::ArgumentError);
    EXPECT_EQ(text.Count(), 2u);

    // Building from pairs and adding one by one give equal objects when the order is the same.
    EXPECT_EQ(LocalizedString::FromDictionary({{"ru", "Дом"}, {"en", "House"}}), text);
    // The duplicate has to be reported here too, and not settled by keeping one of the two texts.
    EXPECT_THROW(LocalizedString::FromDictionary({{"en", "a"}, {"en", "b"}}), engine::ArgumentError);
}
