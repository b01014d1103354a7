/*
 * Composes the table definition; the two UNIQUE constraints pair each add-on with one key.
 */
#include "catalogue/addon_keys/CreateAddonKeyCommand.h"

namespace catalogue {

std::string CreateAddonKeyCommand::Command() const {
    return "CREATE TABLE IF NOT EXISTS AddonKey(AddonId INTEGER NOT NULL,Key TEXT NOT NULL,UNIQUE(AddonId),"
           "UNIQUE(Key),FOREIGN KEY (AddonId)REFERENCES Addon (Id))";
}

}  // namespace catalogue
