/*
 * Gives the definition of the AddonFile table.
 */
#include "catalogue/addon_files/CreateAddonFilesCommand.h"

namespace catalogue {

std::string CreateAddonFilesCommand::Command() const {
    // UNIQUE(AddonId) limits each add-on to one row.
    return "CREATE TABLE IF NOT EXISTS AddonFile(AddonId INTEGER NOT NULL,FileKey TEXT NOT "
           "NULL,UNIQUE(AddonId),FOREIGN KEY (AddonId)REFERENCES Addon (Id))";
}

}  // namespace catalogue
