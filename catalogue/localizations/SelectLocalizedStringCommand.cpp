/*
 * Builds a query for one locale's column in the row with this Id; a missing text reads as NULL.
 */
#include "catalogue/localizations/SelectLocalizedStringCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectLocalizedStringCommand::Command() const {
    return "SELECT " + SqlText::LocaleColumn(Locale, SqlText::LetterCase::Any) + " FROM Localization " +
           SqlText::WhereEquals("Id", Id);
}

}  // namespace catalogue
