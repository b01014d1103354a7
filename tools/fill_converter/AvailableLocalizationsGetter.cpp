/*
 * Turns a comma-separated text file into a checked list of lower-case locale codes. The first bad
 * piece throws, so the caller gets the complete list or nothing.
 */
#include "tools/fill_converter/AvailableLocalizationsGetter.h"

#include <algorithm>
#include <filesystem>

#include "catalogue/SqlText.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/AvailableLocalizationsNotFoundException.h"
#include "tools/fill_converter/text/TextFileReader.h"
#include "tools/fill_converter/text/UnicodeText.h"

namespace fill_converter {

AvailableLocalizationsGetter::AvailableLocalizationsGetter(std::string availableLocalesFilePath)
    : _availableLocalesFilePath(std::move(availableLocalesFilePath)) {}

std::vector<std::string> AvailableLocalizationsGetter::GetAvailableLocales() const {
    // Joining with an absolute path drops the left side, so an absolute argument is used as it
    // stands.
    const std::filesystem::path file = std::filesystem::current_path() / _availableLocalesFilePath;
    std::error_code error;
    // With the error code overload, a path that cannot be examined counts as missing and ends in
    // the same exception instead of a filesystem_error.
    if (!std::filesystem::is_regular_file(file, error)) throw AvailableLocalizationsNotFoundException(file);

    const std::string text = TextFileReader::ReadAllText(file);
    std::vector<std::string> locales;
    for (const auto& piece : UnicodeText::Split(text, ',')) {
        std::string locale = UnicodeText::ToLower(UnicodeText::Trim(piece));
        // Tested before the code check so that "ru, en," gets a message about the extra comma.
        if (locale.empty())
            throw engine::ArgumentError(
                "Файл " + file.string() +
                ": пустой код языка (лишняя запятая?); коды пишутся через запятую: ru, en");
        if (!catalogue::SqlText::IsLocaleCode(locale, catalogue::SqlText::LetterCase::LowerOnly))
            throw engine::ArgumentError("Файл " + file.string() + ": неверный код языка \"" + locale +
                                        "\"; допустимы только латинские буквы, цифры и _");
        // Compares lower-cased codes, so "ru, RU" counts as a repeat.
        if (std::find(locales.begin(), locales.end(), locale) != locales.end())
            throw engine::ArgumentError("Файл " + file.string() + ": язык \"" + locale + "\" указан дважды");
        // Moved only here, because the messages above still use the text.
        locales.push_back(std::move(locale));
    }
    return locales;
}

}  // namespace fill_converter
