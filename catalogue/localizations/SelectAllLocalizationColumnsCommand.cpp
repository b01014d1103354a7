/*
 * Returns a fixed query; without ORDER BY the row order is unspecified.
 */
#include "catalogue/localizations/SelectAllLocalizationColumnsCommand.h"

namespace catalogue {

std::string SelectAllLocalizationColumnsCommand::Command() const {
    return "SELECT * FROM Localization";
}

}  // namespace catalogue
