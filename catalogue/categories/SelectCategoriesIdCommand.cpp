/*
 * Lists category ids; without ORDER BY, SQL promises no order.
 */
#include "catalogue/categories/SelectCategoriesIdCommand.h"

namespace catalogue {

std::string SelectCategoriesIdCommand::Command() const {
    return "SELECT Id FROM Category";
}

}  // namespace catalogue
