/*
 * Builds the query that reads the add-ons' search texts. The locale selects a column, so its name
 * is joined into the SQL text. The left joins keep add-ons that have no localization row.
 */
#include "search/SelectAddonSearchTextsCommand.h"

#include "catalogue/SqlText.h"

namespace search {

std::string SelectAddonSearchTextsCommand::Command() const {
    const std::string column = catalogue::SqlText::LocaleColumn(Locale, catalogue::SqlText::LetterCase::Any);
    return "SELECT Addon.Id, NameText." + column + ", DescriptionText." + column +
           ", Addon.Versions FROM Addon"
           " LEFT JOIN Localization AS NameText ON NameText.Id = Addon.AddonNameLocalizationId"
           " LEFT JOIN Localization AS DescriptionText ON DescriptionText.Id = "
           "Addon.DescrtiptionLocalizationId"
           " ORDER BY Addon.Id";
}

}  // namespace search
