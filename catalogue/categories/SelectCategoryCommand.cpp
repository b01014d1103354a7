/*
 * Builds the query for one category's row; an unknown CategoryId simply yields no rows.
 */
#include "catalogue/categories/SelectCategoryCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectCategoryCommand::Command() const {
    return "SELECT CategoryNameLocalizationId, PreviewImageFileKey FROM Category " +
           SqlText::WhereEquals("Id", CategoryId);
}

}  // namespace catalogue
