/*
 * Writes one pair of ids as an INSERT text; add-on 5 in category 2 ends in VALUES(5, 2).
 */
#include "catalogue/addon_categories/InsertAddonsCategoriesCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonsCategoriesCommand::Command() const {
    return "INSERT INTO AddonCategory(AddonId, CategoryId)VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           SqlText::Integer(Value.CategoryId) + ")";
}

}  // namespace catalogue
