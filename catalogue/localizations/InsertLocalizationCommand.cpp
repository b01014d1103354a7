/*
 * Builds one INSERT by walking the locale codes and the texts side by side. Column i takes value
 * i, so both lists must have the same order and length. Names pass through LocaleColumn, texts
 * through Literal.
 */
#include "catalogue/localizations/InsertLocalizationCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertLocalizationCommand::Command() const {
    std::string columns;
    std::string values;
    const auto locales = Value.LocalizedString.Locales();
    const auto texts = Value.LocalizedString.Values();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (i > 0) {
            columns += _separator;
            values += _separator;
        }
        columns += SqlText::LocaleColumn(locales[i], SqlText::LetterCase::LowerOnly);
        values += SqlText::Literal(texts[i]);
    }
    return "INSERT INTO Localization(" + columns + ")VALUES(" + values + ")";
}

}  // namespace catalogue
