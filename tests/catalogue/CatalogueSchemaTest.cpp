/*
 * Runs the catalogue's commands against a real SQLite file and checks what the tables then hold.
 * The fixture opens a database in a temporary folder and creates six tables before a test body
 * starts, so ids begin at 1 in each test. Its helpers turn a command into a plain result: an
 * insert into the new row's id, a localized text into an optional string, an id select into a
 * vector. The expected ids follow from the order of the inserts, so adding or moving an insert
 * changes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/SqliteError.h"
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
#include "catalogue/categories/SelectCategoryCommand.h"
#include "catalogue/general_commands/LastInsertRowIdCommand.h"
#include "catalogue/general_commands/SeveralCommand.h"
#include "catalogue/general_commands/StringCommand.h"
#include "catalogue/localizations/CreateLocalizationCommand.h"
#include "catalogue/localizations/InsertLocalizationCommand.h"
#include "catalogue/localizations/Localization.h"
#include "catalogue/localizations/SelectLocalizedStringCommand.h"
#include "support/FileFaults.h"

using namespace catalogue;

namespace {

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_shared<DataBaseCommandExecutor>((folder / "objectsList.db").string());
        db->OpenConnection();
        auto localization = Localization::CreateTableCommand();
        // Must be set before the command runs, because the text is composed from the fields: these
        // two codes become the columns ruLocalizedString and enLocalizedString.
        localization->Locales = {"ru", "en"};
        db->ExecuteNonQuery(*localization);
        db->ExecuteNonQuery(*Category::CreateTableCommand());
        db->ExecuteNonQuery(*Addon::CreateTableCommand());
        db->ExecuteNonQuery(*AddonCategory::CreateTableCommand());
        db->ExecuteNonQuery(*AddonImage::CreateTableCommand());
        db->ExecuteNonQuery(*AddonFile::CreateTableCommand());
    }

    // Joins the insert and SELECT last_insert_rowid() into one text. ExecuteScalar passes over the
    // insert, which yields no row, and returns the value of the select.
    int InsertAndGetId(std::shared_ptr<const ICommand> insert) {
        return db
            ->ExecuteScalar(SeveralCommand({std::move(insert), std::make_shared<LastInsertRowIdCommand>()}))
            .ToInt32();
    }

    // A locale missing from the map is left out of the insert's column list, so its column holds
    // NULL in the new row.
    int AddText(LocaleTextMap texts) {
        auto insert = Localization::InsertCommand();
        insert->Value.LocalizedString = LocalizedString::FromDictionary(texts);
        return InsertAndGetId(insert);
    }

    // Gives nullopt both when no row has this id and when the row holds NULL for the locale. The
    // locale becomes part of a column name, so an unknown one raises SqliteError instead.
    std::optional<std::string> Text(int id, std::string locale) {
        auto select = Localization::SelectLocalizedStringCommand();
        select->Id = id;
        select->Locale = std::move(locale);
        std::optional<std::string> text;
        db->ExecuteReader(*select, [&](DataBaseReader& reader) {
            // The null check has to come first, since GetText throws on a NULL column.
            if (reader.NextRow() && !reader.IsNull(0)) text = reader.GetText(0);
        });
        return text;
    }

    std::vector<int> Ids(const ICommand& select) {
        std::vector<int> ids;
        db->ExecuteReader(select, [&](DataBaseReader& reader) {
            while (reader.NextRow()) ids.push_back(reader.GetInt(0));
        });
        return ids;
    }

    // Declared before db so that it is destroyed after it: the fixture lets go of the executor
    // before the folder that holds its file.
    testsupport::TempFolder folder;
    std::shared_ptr<DataBaseCommandExecutor> db;
};

}  // namespace

TEST_F(SchemaTest, AFreshCatalogueNumbersFromOneAndStoresTextsIntact) {
    const int name = AddText({{"ru", "Дом Стива"}, {"en", "Steve's house"}});
    const int description = AddText({{"en", "Only English"}});
    EXPECT_EQ(name, 1);
    EXPECT_EQ(description, 2);
    EXPECT_EQ(Text(name, "en"), "Steve's house");
    EXPECT_EQ(Text(name, "RU"), "Дом Стива");  // column names match in any case
    EXPECT_EQ(Text(description, "ru"), std::nullopt);
    // "de" is a well-formed code, so the select is composed, and SQLite then fails on the missing
    // column deLocalizedString.
    EXPECT_THROW(Text(name, "de"), SqliteError);

    auto addon = Addon::InsertCommand();
    addon->Value.AddonNameLocalizationId = name;
    addon->Value.PreviewImageFileKey = "addons/1/icon.png";
    addon->Value.DescrtiptionLocalizationId = description;
    addon->Value.Versions = "1.20\r\n1.21";
    // Addon counts its own ids, so this is 1 although Localization has already reached 2.
    EXPECT_EQ(InsertAndGetId(addon), 1);

    auto select = Addon::SelectAddonCommand();
    select->AddonId = 1;
    // Columns are read by position in the select's list: name id, preview key, description id,
    // versions. A change to that order breaks readers that use these indexes.
    db->ExecuteReader(*select, [](DataBaseReader& reader) {
        ASSERT_TRUE(reader.NextRow());
        EXPECT_EQ(reader.GetInt(0), 1);
        EXPECT_EQ(reader.GetText(1), "addons/1/icon.png");
        EXPECT_EQ(reader.GetInt(2), 2);
        EXPECT_EQ(reader.GetText(3), "1.20\r\n1.21");
        EXPECT_FALSE(reader.NextRow());
    });
}

// InsertCategoryCommand writes the name id in quotes, as '1' here. The INTEGER affinity of the
// column turns it into a number on storage, which typeof confirms.
TEST_F(SchemaTest, CategoriesKeepTheirIdsAndAQuotedNameIdIsStoredAsAnInteger) {
    auto category = Category::InsertCommand();
    // The category id is given by the caller, not by AUTOINCREMENT. The absent preview key is
    // written as NULL.
    category->Value = {7, AddText({{"ru", "Мебель"}}), std::nullopt};
    db->ExecuteNonQuery(*category);
    EXPECT_EQ(db->ExecuteScalar(StringCommand("SELECT typeof(CategoryNameLocalizationId) FROM Category")),
              SqlValue::Text("integer"));

    auto select = Category::SelectCommand();
    select->CategoryId = 7;
    db->ExecuteReader(*select, [](DataBaseReader& reader) {
        ASSERT_TRUE(reader.NextRow());
        EXPECT_EQ(reader.GetInt(0), 1);
        EXPECT_TRUE(reader.IsNull(1));
    });
    EXPECT_THROW(db->ExecuteNonQuery(*category), SqliteError);  // the same Id twice
}

TEST_F(SchemaTest, ListsAddonsOfACategoryAndEnforcesTheUniqueConstraints) {
    for (int i = 0; i < 3; ++i) {
        auto addon = Addon::InsertCommand();
        // No Localization rows exist in this test, so these inserts succeed only while the
        // connection leaves foreign keys unenforced.
        addon->Value.AddonNameLocalizationId = 1;
        addon->Value.PreviewImageFileKey = "k";
        addon->Value.DescrtiptionLocalizationId = 2;
        db->ExecuteNonQuery(*addon);
    }
    // Addons 1 and 3 go to category 3 and addon 2 to category 4, so a filter that did nothing
    // would show up as an extra 2.
    for (auto [addonId, categoryId] : {std::pair{1, 3}, {3, 3}, {2, 4}}) {
        auto link = AddonCategory::InsertCommand();
        link->Value = {addonId, categoryId};
        db->ExecuteNonQuery(*link);
    }
    auto all = Addon::SelectAddonsIdCommand();
    EXPECT_EQ(Ids(*all), (std::vector<int>{1, 2, 3}));
    // Reuses the same command object: setting the field switches its next text from the plain
    // select to the one joined with AddonCategory.
    all->CategoryId = 3;
    EXPECT_EQ(Ids(*all), (std::vector<int>{1, 3}));

    auto link = AddonCategory::InsertCommand();
    // The pair is what must be unique. Addon 1 could still be linked to another category.
    link->Value = {1, 3};
    EXPECT_THROW(db->ExecuteNonQuery(*link), SqliteError);

    auto file = AddonFile::InsertCommand();
    file->Value = {1, "addons/1/a.mcaddon"};
    db->ExecuteNonQuery(*file);
    // AddonFile is unique on AddonId alone, so a second file for addon 1 would be refused even
    // under another key.
    EXPECT_THROW(db->ExecuteNonQuery(*file), SqliteError);
    auto fileKey = AddonFile::SelectAddonFileKeyCommand();
    fileKey->AddonId = 1;
    EXPECT_EQ(db->ExecuteScalar(*fileKey), SqlValue::Text("addons/1/a.mcaddon"));

    // Inserted in reverse name order, so that sorting by key would give a different result from
    // insertion order.
    for (const char* key : {"addons/1/scr/2.png", "addons/1/scr/1.png"}) {
        auto image = AddonImage::InsertCommand();
        image->Value.AddonId = 1;
        image->Value.ImageFileKey = key;
        db->ExecuteNonQuery(*image);
    }
    auto images = AddonImage::SelectAddonImageFileKeysCommand();
    images->AddonId = 1;
    std::vector<std::string> keys;
    db->ExecuteReader(*images, [&](DataBaseReader& reader) {
        while (reader.NextRow()) keys.push_back(reader.GetText(0));
    });
    EXPECT_EQ(keys,
              (std::vector<std::string>{"addons/1/scr/2.png", "addons/1/scr/1.png"}));  // insertion order
}

TEST_F(SchemaTest, ATextForALocaleWithoutAColumnFailsToInsert) {
    EXPECT_THROW(AddText({{"de", "Haus"}}), SqliteError);
    // The failed insert wrote no row and used up no id, so the first text that succeeds still gets
    // 1.
    EXPECT_EQ(AddText({{"en", "House"}}), 1);
}
