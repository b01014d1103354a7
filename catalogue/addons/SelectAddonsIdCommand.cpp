/*
 * Lists add-on ids, narrowed by a join when a category is set.
 */
#include "catalogue/addons/SelectAddonsIdCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectAddonsIdCommand::Command() const {
    std::string text = "SELECT Id FROM Addon";
    // Plain Id is unambiguous in the join, as AddonCategory has no such column.
    if (CategoryId)
        text += " JOIN AddonCategory ON AddonCategory.AddonId = Id " +
                SqlText::WhereEquals("AddonCategory.CategoryId", *CategoryId);
    return text;
}

}  // namespace catalogue
