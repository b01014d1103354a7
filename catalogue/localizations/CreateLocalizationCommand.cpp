#include "catalogue/localizations/CreateLocalizationCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string CreateLocalizationCommand::Command() const {
    std::string text = "CREATE TABLE IF NOT EXISTS Localization(Id INTEGER PRIMARY KEY AUTOINCREMENT";
    // Appended, not "x" + string: g++ 12 at -O3 warns falsely (-Wrestrict) about that operator+.
    for (const auto& locale : Locales)
        text.append(",")
            .append(SqlText::LocaleColumn(locale, SqlText::LetterCase::LowerOnly))
            .append(" TEXT");
    return text + ")";
}

}  // namespace catalogue
