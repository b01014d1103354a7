#pragma once
// The multi-language text format: language sections separated by an empty line and a line of three or
// more "-"; each section is its locale code, two empty lines, then its text, which ends at the first
// run of two empty lines.

#include <filesystem>
#include <string>
#include <string_view>

#include "catalogue/LocalizedString.h"

namespace fill_converter {

class StringToLocalizedStringConverter {
public:
    // Locale code (lower case) to section text, in section order. Throws engine::ArgumentError for a
    // section without two empty lines after its code and for a locale given twice.
    static catalogue::LocaleTextMap SplitStringByLanguage(std::string_view value);
    static catalogue::LocalizedString FromStringToLocalizedString(std::string_view value);

    // Reads a multi-language file: the whole text, cleaned with RemoveWhiteSpaces and split by language.
    // Errors name the file; so does the one for a locale code that is not a plain identifier
    // (a-z, 0-9, _), which could not become a column of the catalogue.
    static catalogue::LocaleTextMap ReadLanguageFile(const std::filesystem::path& file);
};

}  // namespace fill_converter
