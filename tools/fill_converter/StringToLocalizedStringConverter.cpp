/*
 * Parses the multi-language format in stages: carriage returns are removed, the text is cut into
 * sections, each section into code and text, and the pairs are collected in order. The helpers
 * return views into the caller's buffer, so that buffer must outlive them; strings are copied only
 * when a pair is stored. ReadLanguageFile wraps this with clean-up, file names in errors and a
 * check of the codes.
 */
#include "tools/fill_converter/StringToLocalizedStringConverter.h"

#include <vector>

#include "catalogue/SqlText.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/StringExtension.h"
#include "tools/fill_converter/text/TextFileReader.h"
#include "tools/fill_converter/text/UnicodeText.h"

namespace fill_converter {
namespace {

// Gives 0 when another character stands at `at` or when `at` is the end of the text, so callers
// can probe past a run without a bounds check.
std::size_t RunLength(std::string_view text, std::size_t at, char c) {
    std::size_t n = 0;
    while (at + n < text.size() && text[at + n] == c) ++n;
    return n;
}

// The first run of at least `minimum` line feeds at or after `from`: its start and length.
std::pair<std::size_t, std::size_t> FindNewlineRun(std::string_view text, std::size_t from,
                                                   std::size_t minimum) {
    for (std::size_t i = from; i < text.size();) {
        const std::size_t newlines = RunLength(text, i, '\n');
        if (newlines >= minimum) return {i, newlines};
        // A run that is too short is skipped whole, as no part of it could be long enough.
        i += newlines == 0 ? 1 : newlines;
    }
    return {std::string_view::npos, 0};
}

// The pieces between the separators "\n{2,}-{3,}\n".
std::vector<std::string_view> SplitSections(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t pieceStart = 0;
    for (std::size_t i = 0;;) {
        const auto [run, newlines] = FindNewlineRun(text, i, 2);
        if (run == std::string_view::npos) break;
        const std::size_t hyphens = RunLength(text, run + newlines, '-');
        const std::size_t end = run + newlines + hyphens;
        // In "ru\n\n\nA\n\n---\nen\n\n\nB" the run at 6 is followed by three hyphens and a line
        // feed at 11, so the pieces are "ru\n\n\nA" and "en\n\n\nB". Hyphens that end the text
        // without a line feed are ordinary text.
        if (hyphens >= 3 && end < text.size() && text[end] == '\n') {
            pieces.push_back(text.substr(pieceStart, run - pieceStart));
            pieceStart = end + 1;
            i = pieceStart;
        } else {
            i = run + newlines;
        }
    }
    // The rest is pushed even when empty, so there is at least one piece. Empty input therefore
    // gives one empty section, which SplitStringByLanguage rejects for lacking a code and text.
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

// The first two parts of a section split at runs of three or more line feeds (the code and the text);
// anything after a further run is dropped. One part only when the section has no such run.
std::vector<std::string_view> SplitParts(std::string_view section) {
    // Two empty lines are three line feeds in a row. A single empty line inside the text is only
    // two and stays part of it.
    const auto [first, firstLength] = FindNewlineRun(section, 0, 3);
    if (first == std::string_view::npos) return {section};
    const std::size_t textStart = first + firstLength;
    const auto second = FindNewlineRun(section, textStart, 3).first;
    const std::size_t textEnd = second == std::string_view::npos ? section.size() : second;
    return {section.substr(0, first), section.substr(textStart, textEnd - textStart)};
}

// Shortens a section's first line for error messages. The limit is 40 bytes, not letters: if byte
// 40 is the second half of a two-byte letter, the cut moves to 39 and drops that letter whole.
std::string FirstLine(std::string_view text) {
    std::string line(text.substr(0, text.find('\n')));
    if (line.size() <= 40) return line;
    std::size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // keep whole characters
    return line.substr(0, cut) + "…";
}

}  // namespace

catalogue::LocaleTextMap StringToLocalizedStringConverter::SplitStringByLanguage(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    // With "\r" left in, "\r\n" line ends would never form runs of line feeds and no separator
    // would be found.
    for (char c : value)
        if (c != '\r') text += c;

    catalogue::LocaleTextMap result;
    for (std::string_view section : SplitSections(text)) {
        const auto parts = SplitParts(section);
        if (parts.size() < 2)
            throw engine::ArgumentError("В разделе языка, который начинается строкой \"" +
                                        FirstLine(section) +
                                        "\", после кода языка нет двух пустых строк перед текстом");
        // Lower-cased before the duplicate check, so "RU" and "ru" count as the same locale.
        std::string locale = UnicodeText::ToLower(parts[0]);
        for (const auto& pair : result)
            if (pair.first == locale) throw engine::ArgumentError("Язык \"" + locale + "\" указан дважды");
        result.emplace_back(std::move(locale), std::string(parts[1]));
    }
    return result;
}

// Does no clean-up and no check of the codes; both belong to ReadLanguageFile.
catalogue::LocalizedString StringToLocalizedStringConverter::FromStringToLocalizedString(
    std::string_view value) {
    return catalogue::LocalizedString::FromDictionary(SplitStringByLanguage(value));
}

catalogue::LocaleTextMap StringToLocalizedStringConverter::ReadLanguageFile(
    const std::filesystem::path& file) {
    // Cleaning comes first so that a line holding only spaces becomes an empty line and counts
    // towards the separators.
    const std::string text = StringExtension::RemoveWhiteSpaces(TextFileReader::ReadAllText(file));
    catalogue::LocaleTextMap sections;
    // The parser does not know where its text came from, so its errors are rethrown here with the
    // file name in front.
    try {
        sections = SplitStringByLanguage(text);
    } catch (const engine::ArgumentError& error) {
        throw engine::ArgumentError("Файл " + file.string() + ": " + error.what());
    }
    for (const auto& [locale, section] : sections) {
        if (!catalogue::SqlText::IsLocaleCode(locale, catalogue::SqlText::LetterCase::LowerOnly))
            throw engine::ArgumentError("Файл " + file.string() + ": неверный код языка \"" + locale +
                                        "\"; допустимы только латинские буквы, цифры и _");
    }
    return sections;
}

}  // namespace fill_converter
