/*
 * Gives the definition of the Addon table.
 */
#include "catalogue/addons/CreateAddonCommand.h"

namespace catalogue {

std::string CreateAddonCommand::Command() const {
    // The spelling DescrtiptionLocalizationId must match the insert and select commands. That
    // column and Versions allow NULL, which InsertAddonCommand writes for absent values.
    return "CREATE TABLE IF NOT EXISTS Addon(Id INTEGER PRIMARY KEY AUTOINCREMENT,AddonNameLocalizationId "
           "INTEGER,PreviewImageFileKey TEXT,DescrtiptionLocalizationId INTEGER,Versions TEXT,FOREIGN KEY "
           "(AddonNameLocalizationId)REFERENCES Localization (Id),FOREIGN KEY "
           "(DescrtiptionLocalizationId)REFERENCES Localization (Id))";
}

}  // namespace catalogue
