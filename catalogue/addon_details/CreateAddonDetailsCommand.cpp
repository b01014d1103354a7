/*
 * Composes the table definition; UNIQUE(AddonId) allows one row per add-on, and an existing table
 * is left as it is.
 */
#include "catalogue/addon_details/CreateAddonDetailsCommand.h"

namespace catalogue {

std::string CreateAddonDetailsCommand::Command() const {
    return "CREATE TABLE IF NOT EXISTS AddonDetails(AddonId INTEGER NOT NULL,Type TEXT NOT NULL,FileSize INTEGER "
           "NOT NULL,UNIQUE(AddonId),FOREIGN KEY (AddonId)REFERENCES Addon (Id))";
}

}  // namespace catalogue
