/*
 * Makes the create and insert commands of the AddonCategory table. The header only
 * forward-declares them, since the insert command's header includes AddonCategory.h; make_shared
 * needs the full classes included here.
 */
#include "catalogue/addon_categories/AddonCategory.h"

#include "catalogue/addon_categories/CreateAddonCategoryCommand.h"
#include "catalogue/addon_categories/InsertAddonsCategoriesCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateAddonCategoryCommand> AddonCategory::CreateTableCommand() {
    return std::make_shared<catalogue::CreateAddonCategoryCommand>();
}

std::shared_ptr<catalogue::InsertAddonsCategoriesCommand> AddonCategory::InsertCommand() {
    return std::make_shared<catalogue::InsertAddonsCategoriesCommand>();
}

}  // namespace catalogue
