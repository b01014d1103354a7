/*
 * Gives the definition of the AddonImage table.
 */
#include "catalogue/addon_images/CreateAddonImageCommand.h"

namespace catalogue {

std::string CreateAddonImageCommand::Command() const {
    // AddonId is not unique, so one add-on may have several images.
    return "CREATE TABLE IF NOT EXISTS AddonImage(Id INTEGER PRIMARY KEY AUTOINCREMENT,AddonId INTEGER NOT "
           "NULL,ImageFileKey TEXT NOT NULL,FOREIGN KEY (AddonId)REFERENCES Addon (Id))";
}

}  // namespace catalogue
