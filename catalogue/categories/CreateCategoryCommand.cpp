/*
 * Gives the definition of the Category table.
 */
#include "catalogue/categories/CreateCategoryCommand.h"

namespace catalogue {

std::string CreateCategoryCommand::Command() const {
    // The name id is required, while PreviewImageFileKey may be NULL for a category without an
    // image.
    return "CREATE TABLE IF NOT EXISTS Category(Id INTEGER PRIMARY KEY "
           "AUTOINCREMENT,CategoryNameLocalizationId INTEGER NOT NULL,PreviewImageFileKey TEXT,FOREIGN KEY "
           "(CategoryNameLocalizationId)REFERENCES Localization (Id))";
}

}  // namespace catalogue
