/*
 * Feeds literal inputs to the converter's static text and path helpers and compares the whole
 * returned value. The tests share no state, so they can run in any order. Malformed text and paths
 * must end in ArgumentError, an empty list to sort in InvalidOperation and an absent file in
 * FileNotFound, while a number that can't be parsed gives an empty optional instead of an
 * exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/FileFaults.h"
#include "tools/fill_converter/ElementsSorterByNaturalName.h"
#include "tools/fill_converter/PathExtensions.h"
#include "tools/fill_converter/StringExtension.h"
#include "tools/fill_converter/StringToLocalizedStringConverter.h"
#include "tools/fill_converter/text/TextFileReader.h"
#include "tools/fill_converter/text/UnicodeText.h"

using namespace fill_converter;
using catalogue::LocaleTextMap;

TEST(RemoveWhiteSpaces, TrimsDropsCarriageReturnsAndSpacesAtLineEnds) {
    // Two rules overlap here. Inside the text a line loses its trailing spaces but keeps its
    // indentation and a trailing tab, so "  third" stays indented. The ends of the whole text lose
    // all kinds of white space, which is why the tab after "third" goes, and so do U+00A0 and
    // U+3000.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  text  ", "text"},
        {"\r\n\t first  \r\nsecond \n  third\t \r\n", "first\nsecond\n  third"},
        {"a   \n\n   \nb", "a\n\n\nb"},
        {"keep\tinner  spaces", "keep\tinner  spaces"},
        {"tab before end\t\nx", "tab before end\t\nx"},
        {"\u00a0no-break\u3000", "no-break"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StringExtension::RemoveWhiteSpaces(input), expected) << input;
}

TEST(SplitStringByLanguage, ReadsSectionsInOrder) {
    // A section is a locale line, two empty lines, then the text. The locale is lower-cased, so
    // "RU" becomes the key "ru".
    const std::string text = "RU\n\n\nДом\nОписание\n\n---\nen\n\n\nHouse\nText";
    EXPECT_EQ(StringToLocalizedStringConverter::SplitStringByLanguage(text),
              (LocaleTextMap{{"ru", "Дом\nОписание"}, {"en", "House\nText"}}));

    // Windows line ends read the same; a long separator and more empty lines are fine.
    const std::string windows = "ru\r\n\r\n\r\nДом\r\nОписание\r\n\r\n\r\n-----\r\nen\r\n\r\n\r\n\r\nHouse";
    EXPECT_EQ(StringToLocalizedStringConverter::SplitStringByLanguage(windows),
              (LocaleTextMap{{"ru", "Дом\nОписание"}, {"en", "House"}}));

    // A text ends at its first two empty lines; a "--" line or one empty line is no separator.
    const std::string cut = "en\n\n\nName\nkept\n--\nkept too\n\n\ndropped\n\n\nalso dropped";
    // There is no line of three dashes here, so what follows the first two empty lines is
    // discarded instead of starting a section.
    EXPECT_EQ(StringToLocalizedStringConverter::SplitStringByLanguage(cut),
              (LocaleTextMap{{"en", "Name\nkept\n--\nkept too"}}));
}

TEST(SplitStringByLanguage, RejectsAMissingGapAndARepeatedLocale) {
    EXPECT_THROW(StringToLocalizedStringConverter::SplitStringByLanguage("ru\n\nДом"), engine::ArgumentError);
    EXPECT_THROW(StringToLocalizedStringConverter::SplitStringByLanguage(""), engine::ArgumentError);
    // Lower-casing makes "RU" equal to the earlier "ru", and the repeat is refused rather than
    // overwriting the first text.
    EXPECT_THROW(StringToLocalizedStringConverter::SplitStringByLanguage("ru\n\n\nА\n\n---\nRU\n\n\nБ"),
                 engine::ArgumentError);
    EXPECT_EQ(
        StringToLocalizedStringConverter::FromStringToLocalizedString("ru\n\n\nА\n\n---\nen\n\n\nB").Count(),
        2u);
}

TEST(NaturalSort, OrdersDigitRunsByValue) {
    using V = std::vector<std::string>;
    // Plain string order would put "/f/10" before "/f/2".
    EXPECT_EQ(ElementsSorterByNaturalName::SortByNaturalNumber({"/f/10", "/f/2", "/f/11", "/f/1"}),
              (V{"/f/1", "/f/2", "/f/10", "/f/11"}));
    // A longer digit run sorts later, leading zeros included; so does a shorter run of other characters,
    // whose padding sorts last.
    EXPECT_EQ(
        ElementsSorterByNaturalName::SortByNaturalNumber({"s/10.png", "s/2.png", "s/1.png", "s/002.png"}),
        (V{"s/1.png", "s/2.png", "s/10.png", "s/002.png"}));
    // The runs before the first digit are compared first: "s/" against "s/shot.png". The shorter
    // one is padded, so "s/1.png" comes second.
    EXPECT_EQ(ElementsSorterByNaturalName::SortByNaturalNumber({"s/1.png", "s/shot.png"}),
              (V{"s/shot.png", "s/1.png"}));
    // The letters before the digits decide first, so А10 precedes Б9; between Б9 and Б10 the
    // shorter digit run wins.
    EXPECT_EQ(ElementsSorterByNaturalName::SortByNaturalNumber({"АДДОНЫ/Б9", "АДДОНЫ/Б10", "АДДОНЫ/А10"}),
              (V{"АДДОНЫ/А10", "АДДОНЫ/Б9", "АДДОНЫ/Б10"}));
    EXPECT_EQ(ElementsSorterByNaturalName::SortByNaturalNumber({"x"}), (V{"x"}));
    EXPECT_THROW(ElementsSorterByNaturalName::SortByNaturalNumber({}), engine::InvalidOperation);
}

TEST(ConvertToServerFormat, StripsOnlyTheLeadingOutputFolder) {
    EXPECT_EQ(PathExtensions::ConvertToServerFormat("/out/v1/addons/12/icon.png", "/out/v1"),
              "addons/12/icon.png");
    EXPECT_EQ(PathExtensions::ConvertToServerFormat("/out/v1/addons/12/scr/1.png", "/out/v1/"),
              "addons/12/scr/1.png");
    // Dot segments are resolved before the folder is removed: the path becomes /out/v1/addons/x,
    // then addons/x.
    EXPECT_EQ(PathExtensions::ConvertToServerFormat("/out/./v1/addons/../addons/x", "/out/v1"), "addons/x");
    // An add-on folder named like the output folder stays in its key.
    EXPECT_EQ(PathExtensions::ConvertToServerFormat("/out/v1/addons/v1/v1/icon.png", "/out/v1"),
              "addons/v1/v1/icon.png");
    EXPECT_EQ(PathExtensions::ConvertToServerFormat("rel/out/addons/1/icon.png", "rel/out"),
              "addons/1/icon.png");

    EXPECT_THROW(PathExtensions::ConvertToServerFormat("/elsewhere/addons/1/icon.png", "/out/v1"),
                 engine::ArgumentError);
    // Whole path components are compared, so /out/v10 isn't inside /out/v1 although the text
    // starts the same.
    EXPECT_THROW(PathExtensions::ConvertToServerFormat("/out/v10/addons/icon.png", "/out/v1"),
                 engine::ArgumentError);
    // The folder itself would leave an empty key.
    EXPECT_THROW(PathExtensions::ConvertToServerFormat("/out/v1", "/out/v1"), engine::ArgumentError);
}

TEST(TextFileReader, HonoursByteOrderMarksAndRejectsOtherEncodings) {
    using R = TextFileReader;
    EXPECT_EQ(R::Decode("\xEF\xBB\xBFru, en", "f"), "ru, en");
    // The length is passed because the text holds zero bytes, at which a plain literal would be
    // cut: 2 bytes of mark and 2 for each letter.
    EXPECT_EQ(R::Decode(std::string("\xFF\xFE"
                                    "r\0u\0",
                                    6),
                        "f"),
              "ru");
    EXPECT_EQ(R::Decode(std::string("\xFE\xFF\x04\x14", 4), "f"), "Д");
    // This mark begins with the two bytes of the UTF-16 one, so the longer mark has to be
    // recognised first.
    EXPECT_EQ(R::Decode(std::string("\xFF\xFE\0\0\x14\x04\0\0", 8), "f"), "Д");
    EXPECT_EQ(R::Decode("Дом", "f"), "Дом");
    // Windows-1251 "Дом" is not UTF-8.
    EXPECT_THROW(R::Decode("\xC4\xEE\xEC", "f"), engine::ArgumentError);
    EXPECT_THROW(R::Decode("\xED\xA0\x80", "f"), engine::ArgumentError);  // an encoded surrogate
    EXPECT_THROW(R::Decode("\xC0\xAF", "f"), engine::ArgumentError);      // an overlong form

    testsupport::TempFolder folder;
    EXPECT_THROW(R::ReadAllText(folder / "missing.txt"), engine::FileNotFound);
}

TEST(UnicodeText, ParsesDecimalIntegersAsAuthorsWriteThem) {
    // Outer spaces and a sign are accepted, but a space between digits or a digit outside ASCII
    // fails the whole text. One past the largest int gives nullopt instead of wrapping round.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"7", 7},
        {"007", 7},
        {" 12 ", 12},
        {"-3", -3},
        {"+4", 4},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1a", std::nullopt},
        {"1 2", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(UnicodeText::ParseInt32(text), expected) << text;
    // Pieces aren't trimmed, and a trailing separator yields a last empty piece.
    EXPECT_EQ(UnicodeText::Split("3, 7,", ','), (std::vector<std::string>{"3", " 7", ""}));
}
