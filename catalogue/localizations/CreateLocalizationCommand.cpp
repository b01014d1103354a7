/*
 * Builds the Localization table with one text column per locale.
 */
#include "catalogue/localizations/CreateLocalizationCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string CreateLocalizationCommand::Command() const {
    std::string text = "CREATE TABLE IF NOT EXISTS Localization(Id INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const auto& locale : Locales)
        text += "," + SqlText::LocaleColumn(locale, SqlText::LetterCase::LowerOnly) + " TEXT";
    return text + ")";
}

}  // namespace catalogue
