/*
 * Gives the definition of the table that links add-ons to categories.
 */
#include "catalogue/addon_categories/CreateAddonCategoryCommand.h"

namespace catalogue {

std::string CreateAddonCategoryCommand::Command() const {
    // The pair is unique, so an add-on may have several categories but each only once.
    return "CREATE TABLE IF NOT EXISTS AddonCategory(AddonId INTEGER NOT NULL,CategoryId INTEGER NOT "
           "NULL,UNIQUE(AddonId, CategoryId),FOREIGN KEY (AddonId)REFERENCES Addon (Id),FOREIGN KEY "
           "(CategoryId)REFERENCES Category (Id))";
}

}  // namespace catalogue
