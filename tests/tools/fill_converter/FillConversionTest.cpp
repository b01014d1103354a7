/*
 * Runs the fill conversion on small fills and checks the database rows, copied files, archives and
 * messages it leaves behind. TestFill supplies valid add-ons and categories, a test alters their
 * files, and Convert returns the message lines, which are empty on success. A table of single
 * breakages covers the failures, and further tests cover repeated and competing runs. The last
 * ones use the archive code directly, including its first use by many threads. Folder names, file
 * names and messages are compared literally, so a change of wording in the converter has to be
 * made here too.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tools/fill_converter/TestFill.h"
#include "tools/fill_converter/addons/McaddonConverter.h"

namespace {

// "<prefix>" + eight lower-case letters or digits + "." + three more + ".mcaddon".
bool IsRandomArchiveKey(const std::string& key, const std::string& prefix) {
    // The 20 characters after the prefix are 8 + 1 + 3 for the random name and 8 for ".mcaddon".
    // Checking the length first also keeps the substr below in range.
    if (key.size() != prefix.size() + 20 || key.compare(0, prefix.size(), prefix) != 0 ||
        !key.ends_with(".mcaddon"))
        return false;
    // Takes the random name with its inner dot: for "addons/1/abcd1234.xyz.mcaddon" and the prefix
    // "addons/1/" this is "abcd1234.xyz".
    const std::string name = key.substr(prefix.size(), 12);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // Index 8 has to be the dot, and each other index a letter or digit, so a dot in any other
        // place is refused as well.
        if (i == 8 ? c != '.' : !plain) return false;
    }
    return true;
}

}  // namespace

TEST(FillConversion, ConvertsAddonsAndCategoriesInNaturalOrder) {
    TestFill fill;
    // A byte order mark, stray spaces and upper case in the locale list must not reach the column
    // names, which are checked below as ruLocalizedString and enLocalizedString.
    WriteFile(fill.Locales(), "\xEF\xBB\xBF RU , en ");
    fill.AddCategory("10");
    // This category is made without an icon, which shows later as a NULL preview key and an empty
    // output folder.
    fill.AddCategory("2", false);
    // Added out of order on purpose. Natural order gives 1, 2, 10, 11 the ids 1 to 4, where plain
    // string order would put 10 before 2.
    for (const char* name : {"11", "2", "10", "1"}) fill.AddAddon(name);

    const fs::path one = fill.Addon("1");
    // A section is the locale code, two empty lines, the name, and then the description. The
    // Windows line ends, the spaces after the name and the empty line inside the description test
    // the clean-up: the stored text has bare \n and keeps its paragraph break. The English section
    // has only a name, so its description becomes an empty string.
    WriteFile(one / "ОПИСАНИЕ.txt",
              "ru\r\n\r\n\r\nДом Стива  \r\nПервая строка.\r\n\r\nВторая "
              "строка.\r\n\r\n---\r\nen\r\n\r\n\r\nSteve's "
              "house\r\n");
    // Unlike the descriptions, this text is stored unchanged, \r\n included.
    WriteFile(one / "ВЕРСИИ.txt", "1.20\r\n1.21");
    // The categories are listed as 10 and then 2, and the link rows are expected in that same
    // order.
    WriteFile(one / "КАТЕГОРИИ.txt", "10, 2");
    // Sorted as a number, 10.png has to come after 2.png.
    WriteFile(one / "СКР" / "10.png", Png("screen 10"));
    // Files ending in .gif or .webp are left out of the screenshots. The check is case-sensitive,
    // so shot.GIF below is kept, provided its content is a picture.
    WriteFile(one / "СКР" / "anim.gif", "gif");
    WriteFile(one / "СКР" / "clip.webp", "webp");
    WriteFile(one / "СКР" / "shot.GIF", Png("kept: the extension test is case-sensitive"));
    // A package that carries an extra .zip ending has to be recognized and renamed back in the
    // fill itself.
    fs::rename(one / "1.mcpack", one / "1.mcpack.zip");
    // With a second package in the folder, the archive has to hold two entries, which makes their
    // order visible.
    WritePackage(one / "world.mcworld", "world");
    // An empty versions file has to become NULL, not an empty string.
    WriteFile(fill.Addon("2") / "ВЕРСИИ.txt", "");

    // Has to be in place before the conversion starts, so that any temporary file it leaves behind
    // is found in the redirected folder.
    TemporaryFolderRedirect temporary;
    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_TRUE(temporary.Empty());

    // SQLite lists each column as index, name, type, not-null flag, default value and primary key
    // flag; the last "1" therefore makes Id the primary key.
    EXPECT_EQ(fill.Query("PRAGMA table_info(Localization)"),
              (Rows{{"0", "Id", "INTEGER", "0", "NULL", "1"},
                    {"1", "ruLocalizedString", "TEXT", "0", "NULL", "0"},
                    {"2", "enLocalizedString", "TEXT", "0", "NULL", "0"}}));
    // Category names come first, then each add-on's name and description.
    EXPECT_EQ(fill.Query("SELECT Id, CategoryNameLocalizationId, PreviewImageFileKey FROM Category"),
              (Rows{{"2", "1", "NULL"}, {"10", "2", "categories/10/icon.png"}}));
    // The two categories take text rows 1 and 2. Each add-on then takes two more: add-on 1 has
    // name 3 and description 4, add-on 2 has name 5 and description 6.
    EXPECT_EQ(fill.Query("SELECT * FROM Addon WHERE Id <= 2"),
              (Rows{{"1", "3", "addons/1/icon.png", "4", "1.20\r\n1.21"},
                    {"2", "5", "addons/2/icon.png", "6", "NULL"}}));
    EXPECT_EQ(fill.Query("SELECT PreviewImageFileKey FROM Addon WHERE Id > 2"),
              (Rows{{"addons/10/icon.png"}, {"addons/11/icon.png"}}));
    EXPECT_EQ(fill.Query("SELECT * FROM Localization WHERE Id IN (1, 3, 4, 6)"),
              (Rows{{"1", "Категория 2", "Category 2"},
                    {"3", "Дом Стива", "Steve's house"},
                    {"4", "Первая строка.\n\nВторая строка.", ""},
                    {"6", "Описание 2", "About 2"}}));
    // The screenshot whose name is no number comes first, then the numbered ones in numeric order.
    EXPECT_EQ(fill.Query("SELECT AddonId, ImageFileKey FROM AddonImage WHERE AddonId = 1"),
              (Rows{{"1", "addons/1/scr/shot.GIF"},
                    {"1", "addons/1/scr/1.png"},
                    {"1", "addons/1/scr/2.png"},
                    {"1", "addons/1/scr/10.png"}}));
    EXPECT_EQ(fill.Query("SELECT AddonId, CategoryId FROM AddonCategory"), (Rows{{"1", "10"}, {"1", "2"}}));

    // The zipped package was renamed in the fill; both packages went into one stored archive.
    EXPECT_TRUE(fs::exists(one / "1.mcpack"));
    EXPECT_FALSE(fs::exists(one / "1.mcpack.zip"));
    const auto fileKey = fill.Query("SELECT FileKey FROM AddonFile WHERE AddonId = 1");
    ASSERT_EQ(fileKey.size(), 1u);
    // The archive name differs from run to run, so only its shape is checked here; the key read
    // from the database then leads to the file.
    EXPECT_TRUE(IsRandomArchiveKey(fileKey[0][0], "addons/1/")) << fileKey[0][0];
    const auto archive = ListArchive(fill.Output() / fileKey[0][0]);
    EXPECT_EQ(archive.names, (std::vector<std::string>{"1.mcpack", "world.mcworld"}));
    EXPECT_TRUE(archive.allStored);
    // The world in the fill still lists its own manifest: packages are put into the archive as
    // whole files and stay unchanged at the source.
    EXPECT_EQ(ListArchive(fill.Addon("1") / "world.mcworld").names,
              (std::vector<std::string>{"manifest.json"}));

    EXPECT_EQ(ReadFile(fill.Output() / "addons/1/scr/10.png"), Png("screen 10"));
    EXPECT_FALSE(fs::exists(fill.Output() / "addons/1/scr/anim.gif"));
    // The folder of a category is created even when there is no icon to copy into it.
    EXPECT_TRUE(fs::is_directory(fill.Output() / "categories/2"));
    EXPECT_TRUE(fs::is_empty(fill.Output() / "categories/2"));
    // A plain, complete database: no journal beside it, and nothing holds it open.
    EXPECT_EQ(fill.Query("PRAGMA integrity_check"), (Rows{{"ok"}}));
    EXPECT_EQ(fill.Query("PRAGMA journal_mode"), (Rows{{"delete"}}));
    // The three entries are the addons folder, the categories folder and the database. A leftover
    // journal or temporary file would be a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(fill.Output()), fs::directory_iterator()), 3);
    EXPECT_EQ(fill.DescriptorsOpenAfterRun, 0);
}

// With no categories the text rows start with the add-on itself, as 1 for its name and 2 for its
// description. Sections that hold only a name give an empty description in both languages, and no
// categories folder is made in the output.
TEST(FillConversion, WithoutCategoriesAndWithAOneLineSection) {
    TestFill fill;
    fill.AddAddon("a");
    WriteFile(fill.Addon("a") / "ОПИСАНИЕ.txt", RuEn("Только имя", "Name only"));
    engine::LogCapture log;
    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Category"), (Rows{{"0"}}));
    EXPECT_EQ(fill.Query("SELECT * FROM Localization"),
              (Rows{{"1", "Только имя", "Name only"}, {"2", "", ""}}));
    EXPECT_FALSE(fs::exists(fill.Output() / "categories"));
}

TEST(FillConversion, LogsEachZipRename) {
    TestFill fill;
    fill.AddAddon("1");
    fs::rename(fill.Addon("1") / "1.mcpack", fill.Addon("1") / "1.mcpack.zip");
    // Only a package name followed by .zip is renamed. The count of one below also proves that
    // this file is not mentioned in the log.
    WriteFile(fill.Addon("1") / "notes.zip", "an ordinary zip stays as it is");
    engine::LogCapture log;
    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "file with zip - " + (fill.Addon("1") / "1.mcpack.zip").string() +
                                 " path to file without zip - " + (fill.Addon("1") / "1.mcpack").string()));
    EXPECT_EQ(log.Count("file with zip"), 1);
    EXPECT_TRUE(fs::exists(fill.Addon("1") / "notes.zip"));
}

namespace {

// One row of the failure table. `breakFill` spoils a fill that was valid until then, and
// `expected` builds the messages from the same fill, because they contain its paths. `name` only
// labels a failed expectation.
struct FailureCase {
    const char* name;
    std::function<void(TestFill&)> breakFill;
    std::function<Lines(const TestFill&)> expected;
};

// Gives a path below the fill in the form in which the messages print it.
std::string At(const TestFill& fill, const std::string& relative) {
    return (fill.Fill() / relative).string();
}

std::vector<FailureCase> FailureCases() {
    // Problems inside a folder are reported as two lines, this heading and then the cause. The
    // helper below adds the heading for add-on 1. Its closures capture by value, since they
    // outlive this function's locals.
    const Lines problem1 = {"В папке 1 проблема."};
    auto inAddon1 = [problem1](std::function<std::string(const TestFill&)> cause) {
        return [problem1, cause](const TestFill& fill) { return Lines{problem1[0], cause(fill)}; };
    };
    // The loop in the test puts category 1 and add-on 1 into each fill first, so the breakage in a
    // row is the only fault. Problems with the locale list, the main folders, the output or
    // differing locale counts give a single line without a heading.
    return {
        {"locale list missing", [](TestFill& f) { fs::remove(f.Locales()); },
         [](const TestFill& f) {
             return Lines{"Не найден список языков " + f.Locales().string() +
                          " (коды языков через запятую, например: ru, en)"};
         }},
        {"trailing comma in the locale list", [](TestFill& f) { WriteFile(f.Locales(), "ru, en,"); },
         [](const TestFill& f) {
             // The text after the last comma counts as an empty code and is an error rather than
             // being ignored.
             return Lines{"Файл " + f.Locales().string() +
                          ": пустой код языка (лишняя запятая?); коды пишутся через запятую: ru, en"};
         }},
        {"locale code that is no identifier", [](TestFill& f) { WriteFile(f.Locales(), "ru, en TEXT); --"); },
         [](const TestFill& f) {
             // Codes become parts of column names, so only identifier characters are accepted. The
             // message shows the code after lower-casing: "TEXT" in the file is reported as
             // "text".
             return Lines{
                 "Файл " + f.Locales().string() +
                 ": неверный код языка \"en text); --\"; допустимы только латинские буквы, цифры и _"};
         }},
        {"no АДДОНЫ", [](TestFill& f) { fs::remove_all(f.Fill() / "АДДОНЫ"); },
         [](const TestFill& f) { return Lines{"Папка " + At(f, "АДДОНЫ") + " не найдена"}; }},
        {"empty АДДОНЫ", [](TestFill& f) { fs::remove_all(f.Addon("1")); },
         [](const TestFill& f) {
             return Lines{"В папке " + At(f, "АДДОНЫ") + " нет ни одной папки аддона"};
         }},
        {"empty КАТЕГОРИИ", [](TestFill& f) { fs::remove_all(f.Category("1")); },
         [](const TestFill& f) {
             // The categories folder may be missing altogether, but one that exists and is empty
             // is an error.
             return Lines{"В папке " + At(f, "КАТЕГОРИИ") +
                          " нет ни одной папки категории (уберите её, если категорий нет)"};
         }},
        {"no description", [](TestFill& f) { fs::remove(f.Addon("1") / "ОПИСАНИЕ.txt"); },
         inAddon1([](const TestFill& f) { return "Не найден файл " + At(f, "АДДОНЫ/1/ОПИСАНИЕ.txt"); })},
        {"section without two empty lines",
         [](TestFill& f) { WriteFile(f.Addon("1") / "ОПИСАНИЕ.txt", "ru\n\nДом\nОписание"); },
         inAddon1([](const TestFill& f) {
             // Only one empty line follows the code here, so the name stands where the second
             // empty line is required.
             return "Файл " + At(f, "АДДОНЫ/1/ОПИСАНИЕ.txt") +
                    ": В разделе языка, который начинается строкой \"ru\", после кода языка нет двух пустых "
                    "строк "
                    "перед текстом";
         })},
        {"locale twice",
         [](TestFill& f) {
             // "RU" repeats "ru" because codes are compared after lower-casing, which is also why
             // the message prints the lower-case form.
             WriteFile(f.Addon("1") / "ОПИСАНИЕ.txt", RuEn("Дом", "House") + "\n---\nRU\n\n\nЕщё");
         },
         inAddon1([](const TestFill& f) {
             return "Файл " + At(f, "АДДОНЫ/1/ОПИСАНИЕ.txt") + ": Язык \"ru\" указан дважды";
         })},
        {"locale without a column",
         [](TestFill& f) { WriteFile(f.Addon("1") / "ОПИСАНИЕ.txt", "ru\n\n\nДом\n\n---\nde\n\n\nHaus"); },
         inAddon1([](const TestFill&) {
             // "de" is a valid identifier, so it passes the code check. The table has columns only
             // for the codes in the locale list, and the insert therefore fails inside SQLite.
             return std::string(
                 "SQLite error (SQL logic error): table Localization has no column named deLocalizedString");
         })},
        {"locale code that is no identifier in a text",
         [](TestFill& f) {
             WriteFile(f.Addon("1") / "ОПИСАНИЕ.txt", "ru\n\n\nДом\n\n---\nen-US\n\n\nHouse");
         },
         inAddon1([](const TestFill& f) {
             // The hyphen is what makes the code invalid; the message again shows the lower-case
             // form.
             return "Файл " + At(f, "АДДОНЫ/1/ОПИСАНИЕ.txt") +
                    ": неверный код языка \"en-us\"; допустимы только латинские буквы, цифры и _";
         })},
        {"description not in UTF-8",
         [](TestFill& f) { WriteFile(f.Addon("1") / "ОПИСАНИЕ.txt", "ru\n\n\n\xC4\xEE\xEC"); },
         inAddon1([](const TestFill& f) {
             // Positions count bytes from 0: "ru" takes 0 and 1, the three line breaks 2 to 4, so
             // the first bad byte is at 5. \xC4 opens a two-byte sequence, and \xEE cannot
             // continue it.
             return "Файл " + At(f, "АДДОНЫ/1/ОПИСАНИЕ.txt") +
                    " не в кодировке UTF-8 (неверный байт на позиции 5); сохраните его в UTF-8";
         })},
        {"no icon", [](TestFill& f) { fs::remove(f.Addon("1") / "icon.png"); },
         inAddon1([](const TestFill& f) { return "В папке " + At(f, "АДДОНЫ/1") + " нет файла icon"; })},
        {"no СКР", [](TestFill& f) { fs::remove_all(f.Addon("1") / "СКР"); },
         inAddon1([](const TestFill& f) { return "Папки " + At(f, "АДДОНЫ/1/СКР") + " не существует"; })},
        {"empty СКР",
         [](TestFill& f) {
             fs::remove_all(f.Addon("1") / "СКР");
             // A subfolder does not count as a screenshot, so the folder is still treated as
             // empty.
             fs::create_directories(f.Addon("1") / "СКР" / "sub");
         },
         inAddon1([](const TestFill& f) { return "В папке " + At(f, "АДДОНЫ/1/СКР") + " нет скринов"; })},
        {"only animations in СКР",
         [](TestFill& f) {
             fs::remove_all(f.Addon("1") / "СКР");
             WriteFile(f.Addon("1") / "СКР" / "a.gif", "gif");
         },
         inAddon1([](const TestFill& f) {
             // Files are present but all of them are skipped, which has a message of its own,
             // different from the one for an empty folder.
             return "В папке " + At(f, "АДДОНЫ/1/СКР") + " нет скринов, кроме анимаций .gif и .webp";
         })},
        {"screenshot that is no picture",
         [](TestFill& f) { WriteFile(f.Addon("1") / "СКР" / "2.png", "<html>not a picture</html>"); },
         inAddon1([](const TestFill& f) {
             // The content decides, not the extension: the file is named .png but holds HTML.
             return "Файл " + At(f, "АДДОНЫ/1/СКР/2.png") +
                    " не картинка: скрины должны быть в формате PNG или JPEG";
         })},
        {"package name not in UTF-8",
         [](TestFill& f) { WritePackage(f.Addon("1") / "\xC4\xEE\xEC.mcpack", "cp1251"); },
         inAddon1([](const TestFill& f) {
             // The position counts from the start of the file name, not of the whole path, so the
             // first byte of the name is 0.
             return "Имя файла " + At(f, "АДДОНЫ/1/\xC4\xEE\xEC.mcpack") +
                    " не в кодировке UTF-8 (неверный байт на позиции 0); переименуйте его";
         })},
        {"package name with a control character",
         [](TestFill& f) { WritePackage(f.Addon("1") / "a\x1b[2J.mcpack", "escape"); },
         inAddon1([](const TestFill& f) {
             // The control character follows the "a", so it is at position 1. The "[" ends the hex
             // escape in the literal.
             return "В имени файла " + At(f, "АДДОНЫ/1/a\x1b[2J.mcpack") +
                    " управляющий символ (на позиции 1); переименуйте его";
         })},
        {"no package",
         [](TestFill& f) {
             fs::remove(f.Addon("1") / "1.mcpack");
             // Package extensions are matched by case, so this file does not replace the one just
             // removed.
             WriteFile(f.Addon("1") / "1.MCPACK", "wrong case");
         },
         inAddon1(
             [](const TestFill& f) { return "В папке " + At(f, "АДДОНЫ/1") + " нет ни одного аддона"; })},
        {"category id that is no number",
         [](TestFill& f) { WriteFile(f.Addon("1") / "КАТЕГОРИИ.txt", "1, x"); },
         inAddon1([](const TestFill& f) {
             // The message quotes the single bad entry with its surrounding space trimmed, not the
             // whole list.
             return "Файл " + At(f, "АДДОНЫ/1/КАТЕГОРИИ.txt") +
                    ": \"x\" не номер категории: нужно целое число";
         })},
        {"trailing comma among category ids",
         [](TestFill& f) { WriteFile(f.Addon("1") / "КАТЕГОРИИ.txt", "1,"); },
         inAddon1([](const TestFill& f) {
             return "Файл " + At(f, "АДДОНЫ/1/КАТЕГОРИИ.txt") + ": пустой номер категории (лишняя запятая?)";
         })},
        {"category id twice", [](TestFill& f) { WriteFile(f.Addon("1") / "КАТЕГОРИИ.txt", "1, 1"); },
         inAddon1([](const TestFill&) {
             // A repeated id is a valid number and passes parsing; it is the table's unique pair
             // of add-on and category that refuses the second row.
             return std::string(
                 "SQLite error (constraint failed): UNIQUE constraint failed: AddonCategory.AddonId, "
                 "AddonCategory.CategoryId");
         })},
        {"add-ons with different locale counts",
         [](TestFill& f) {
             f.AddAddon("2");
             // Add-on 1 has texts in two languages and this one in a single language. The message
             // names add-on 2, the folder that departs from the count before it.
             WriteFile(f.Addon("2") / "ОПИСАНИЕ.txt", "ru\n\n\nТолько русский");
         },
         [](const TestFill& f) { return Lines{"Неверное количество локалей в папке " + At(f, "АДДОНЫ/2")}; }},
        {"category folder that is no number", [](TestFill& f) { f.AddCategory("new"); },
         [](const TestFill&) {
             return Lines{"В папке new проблема.",
                          "Имя папки категории \"new\" не число: папка категории называется её номером"};
         }},
        {"category without its name", [](TestFill& f) { fs::remove(f.Category("1") / "ЛОКАЛИЗАЦИЯ.txt"); },
         [](const TestFill& f) {
             return Lines{"В папке 1 проблема.", "В папке " + At(f, "КАТЕГОРИИ/1") + " нет локализаций"};
         }},
        {"two category folders with one id", [](TestFill& f) { f.AddCategory("001"); },
         [](const TestFill&) {
             // "001" and "1" both read as the number 1, so the clash appears only when the second
             // row is inserted.
             return Lines{"В папке 001 проблема.",
                          "SQLite error (constraint failed): UNIQUE constraint failed: Category.Id"};
         }},
        {"categories with different locale counts",
         [](TestFill& f) {
             f.AddCategory("2");
             WriteFile(f.Category("2") / "ЛОКАЛИЗАЦИЯ.txt", "en\n\n\nOnly English");
         },
         [](const TestFill& f) {
             return Lines{"Неверное количество локалей в папке " + At(f, "КАТЕГОРИИ/2")};
         }},
        {"output folder missing", [](TestFill& f) { fs::remove_all(f.Output()); },
         [](const TestFill& f) {
             // The converter does not create the output folder; it has to exist before the run.
             return Lines{"Папка результата " + f.Output().string() + " не найдена"};
         }},
    };
}

}  // namespace

TEST(FillConversion, EveryFailureEndsTheRunWithItsMessage) {
    for (const auto& c : FailureCases()) {
        TestFill fill;
        fill.AddCategory("1");
        fill.AddAddon("1");
        c.breakFill(fill);
        // A new fill is made for each row, so no breakage affects the next one. The expected lines
        // are built only from paths and can be computed although the files themselves may be gone.
        EXPECT_EQ(fill.Convert(), c.expected(fill)) << c.name;
        // Failures must also release the files, the database and the hold on the output folder.
        EXPECT_EQ(fill.DescriptorsOpenAfterRun, 0) << c.name;
    }
}

TEST(FillConversion, ReportsTheFirstFailureInFolderOrder) {
    // The files of add-ons 2 and 3 are converted while the rows of add-on 1 are written; add-on 1's failure
    // wins.
    TestFill fill;
    fill.AddAddon("1");
    fill.AddAddon("2");
    fill.AddAddon("3");
    // The second 4 is refused only when the category rows are written, by which time a worker may
    // already have found the missing folder of add-on 2.
    WriteFile(fill.Addon("1") / "КАТЕГОРИИ.txt", "4, 4");
    fs::remove_all(fill.Addon("2") / "СКР");
    EXPECT_EQ(fill.Convert(),
              (Lines{"В папке 1 проблема.",
                     "SQLite error (constraint failed): UNIQUE constraint failed: AddonCategory.AddonId, "
                     "AddonCategory.CategoryId"}));
    EXPECT_EQ(fill.DescriptorsOpenAfterRun, 0);

    // The same breakage without the fault in add-on 1 is reported, so in the first fill it was
    // outranked and not overlooked.
    TestFill later;
    later.AddAddon("1");
    later.AddAddon("2");
    fs::remove_all(later.Addon("2") / "СКР");
    EXPECT_EQ(later.Convert(), (Lines{"В папке 2 проблема.",
                                      "Папки " + (later.Addon("2") / "СКР").string() + " не существует"}));
}

TEST(FillConversion, AFailedRunLeavesNoCatalogueButKeepsTheFilesItCopied) {
    // Add-on 1 was written whole when add-on 2 failed: a catalogue of add-on 1 alone would pass every
    // check of the app and show half the fill.
    TestFill fill;
    fill.AddAddon("1");
    fill.AddAddon("2");
    WriteFile(fill.Addon("2") / "ОПИСАНИЕ.txt", "ru\n\n\nТолько русский");
    // Differing locale counts are reported as one line without a heading, hence the size of 1.
    ASSERT_EQ(fill.Convert().size(), 1u);
    EXPECT_TRUE(fs::exists(fill.Output() / "addons/1/icon.png"));
    // The copied addons folder is the only entry left: no database, no journal and no temporary
    // file.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(fill.Output()), fs::directory_iterator()),
              std::vector<fs::path>{fill.Output() / "addons"});

    // A run that succeeds replaces the catalogue of an earlier one.
    TestFill again;
    again.AddAddon("1");
    // The old file is not a database at all, so the run can succeed only by replacing it, not by
    // opening it.
    WriteFile(again.Database(), "an older catalogue");
    ASSERT_EQ(again.Convert(), Lines{});
    EXPECT_EQ(again.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"1"}}));
}

TEST(FillConversion, ASecondRunIntoTheSameOutputFailsAtItsFirstCopy) {
    TestFill fill;
    fill.AddCategory("1");
    fill.AddAddon("1");
    ASSERT_EQ(fill.Convert(), Lines{});
    // Categories are converted before add-ons, so the first copy to meet an existing file is the
    // icon of category 1. Copies never overwrite; the output has to be emptied before another run.
    EXPECT_EQ(fill.Convert(),
              (Lines{"В папке 1 проблема.",
                     "Не удалось скопировать " + At(fill, "КАТЕГОРИИ/1/icon.png") + ": файл " +
                         (fill.Output() / "categories/1/icon.png").string() + " уже существует"}));
}

TEST(FillConversion, ARunIntoAnOutputThatAnotherRunHoldsIsRefusedAndTouchesNothing) {
    TestFill fill;
    fill.AddAddon("1");
    {
        // What another run holds while it writes.
        const int other = ::open(fill.Output().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A flock belongs to the open file description, so a second open of the same folder
        // conflicts with it even inside one process. That lets the test play the other run.
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(fill.Convert(), (Lines{"В папку " + fill.Output().string() +
                                         " уже пишет другой запуск преобразования; дождитесь его конца"}));
        // The refusal has to come before the first file or folder is created.
        EXPECT_TRUE(fs::is_empty(fill.Output()));
        ::close(other);
    }
    // Closing the descriptor released the lock, so the same fill now converts normally.
    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_EQ(fill.Query("SELECT COUNT(*) FROM Addon"), (Rows{{"1"}}));
}

TEST(FillConversion, AnAddonFolderNamedLikeTheOutputKeepsItsKeys) {
    TestFill fill;
    // Keys are paths relative to the output folder. Giving an add-on the same name as that folder
    // shows that the name is kept where it appears inside the key.
    const std::string outputName = fill.Output().filename().string();
    fill.AddAddon(outputName);
    ASSERT_EQ(fill.Convert(), Lines{});
    EXPECT_EQ(fill.Query("SELECT PreviewImageFileKey FROM Addon"),
              (Rows{{"addons/" + outputName + "/icon.png"}}));
    EXPECT_EQ(fill.Query("SELECT ImageFileKey FROM AddonImage LIMIT 1"),
              (Rows{{"addons/" + outputName + "/scr/1.png"}}));
}

TEST(CompressToOneFile, RemovesItsTemporaryFolderAlsoAfterAFailure) {
    TestFill fill;
    fill.AddAddon("1");
    const auto package = fill.Addon("1") / "1.mcpack";
    TemporaryFolderRedirect temporary;
    // The folder "no" does not exist, so the archive cannot be written at its target and the call
    // fails after being given a valid package.
    EXPECT_THROW(fill_converter::addons::McaddonConverter::CompressToOneFile(
                     {package}, fill.Output() / "no" / "x.mcaddon"),
                 engine::IOError);
    EXPECT_TRUE(temporary.Empty());

    fill_converter::addons::McaddonConverter::CompressToOneFile({package}, fill.Output() / "x.mcaddon");
    EXPECT_TRUE(temporary.Empty());
    EXPECT_EQ(ListArchive(fill.Output() / "x.mcaddon").names, (std::vector<std::string>{"1.mcpack"}));
    // Never over an existing file.
    EXPECT_THROW(
        fill_converter::addons::McaddonConverter::CompressToOneFile({package}, fill.Output() / "x.mcaddon"),
        engine::IOError);
}

TEST(ZipArchiveWriter, WritesTheSameStoredArchiveInMemoryAndStreamed) {
    testsupport::TempFolder folder;
    WriteFile(folder / "a.mcpack", std::string(5000, 'a'));
    // A limit of 0 forces the streamed way for the same input that the default limit handles in
    // memory. Both archives have to list the same names in the same order, uncompressed.
    for (const auto& [name, limit] :
         {std::pair{"memory.zip", fill_converter::ZipArchiveWriter::kInMemoryLimit},
          std::pair{"streamed.zip", std::uintmax_t{0}}}) {
        fill_converter::ZipArchiveWriter archive(folder / name, limit);
        archive.AddStoredFile("a.mcpack", folder / "a.mcpack");
        archive.AddStoredData("manifest.json", "{}");
        // The archive is complete only after Close, so it must not be listed earlier.
        archive.Close();
        const auto listing = ListArchive(folder / name);
        EXPECT_EQ(listing.names, (std::vector<std::string>{"a.mcpack", "manifest.json"})) << name;
        EXPECT_TRUE(listing.allStored) << name;
        // An existing target is refused by the constructor already, before any entry is added.
        EXPECT_THROW(fill_converter::ZipArchiveWriter(folder / name, limit), engine::IOError) << name;
    }
    // Nothing is left behind when the archive cannot be written.
    fill_converter::ZipArchiveWriter missing(folder / "x.zip", 0);
    // Adding a file that does not exist raises no error here; the failure comes out of Close,
    // which must then leave no partial archive at the target.
    missing.AddStoredFile("gone", folder / "no-such-file");
    EXPECT_THROW(missing.Close(), engine::IOError);
    EXPECT_FALSE(fs::exists(folder / "x.zip"));
}

// The converter writes add-on archives on several worker threads from the start. A fresh process, with
// libzip not yet used, is forked for each round, so that every round is a first use; ctest runs each test
// in its own process, so the parent has not touched libzip either.
TEST(ZipArchiveWriter, FirstArchivesOfAProcessWrittenByManyThreadsAtOnceAllSucceed) {
    testsupport::TempFolder folder;
    // A clash on first use depends on timing, so a single round would prove little.
    constexpr int kRounds = 100;
    constexpr int kThreads = 16;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Holds the threads back until all 16 have arrived, so that they reach libzip as close
            // together as possible.
            std::latch start(kThreads);
            std::atomic<int> failures{0};
            std::vector<std::thread> threads;
            for (int i = 0; i < kThreads; ++i) {
                // `i` is captured by value because the loop goes on changing it. The rest is
                // captured by reference and lives until the threads are joined.
                threads.emplace_back([&, i] {
                    start.arrive_and_wait();
                    try {
                        // Round and thread number make each name unique, such as "7-3.zip", so a
                        // failure cannot come from a target that already exists.
                        fill_converter::ZipArchiveWriter archive(
                            folder / (std::to_string(round) + "-" + std::to_string(i) + ".zip"));
                        archive.AddStoredData("manifest.json", "{}");
                        archive.Close();
                    } catch (...) {
                        // An exception that left the thread function would terminate the process,
                        // so it is counted and reported through the exit status instead.
                        ++failures;
                    }
                });
            }
            // The joins come before the counter is read, so each failure is included. Leaving
            // through _exit skips the exit handlers and the buffered output that the child
            // inherited from the test program.
            for (auto& thread : threads) thread.join();
            ::_exit(failures == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit status, so a crash fails the round just as a
        // counted failure does.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
}
