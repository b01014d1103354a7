/*
 * Writes one category, its Id included, as an INSERT text.
 */
#include "catalogue/categories/InsertCategoryCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertCategoryCommand::Command() const {
    const std::string key = Value.PreviewImageFileKey ? SqlText::Literal(*Value.PreviewImageFileKey) : "NULL";
    // Id is the primary key, so a second insert with the same Id fails, as with two left at 0.
    return "INSERT INTO Category(Id, CategoryNameLocalizationId, PreviewImageFileKey)VALUES(" +
           SqlText::Integer(Value.Id) + ", '" + SqlText::Integer(Value.CategoryNameLocalizationId) + "', " +
           key + ")";
}

}  // namespace catalogue
