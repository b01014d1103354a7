/*
 * Makes the create, insert and select commands of the Category table. Each is a fresh object that
 * shares nothing with earlier ones, so filling one in leaves the others unchanged.
 */
#include "catalogue/categories/Category.h"

#include "catalogue/categories/CreateCategoryCommand.h"
#include "catalogue/categories/InsertCategoryCommand.h"
#include "catalogue/categories/SelectCategoriesIdCommand.h"
#include "catalogue/categories/SelectCategoryCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateCategoryCommand> Category::CreateTableCommand() {
    return std::make_shared<catalogue::CreateCategoryCommand>();
}

std::shared_ptr<catalogue::InsertCategoryCommand> Category::InsertCommand() {
    return std::make_shared<catalogue::InsertCategoryCommand>();
}

// The returned command looks for Id 0 until CategoryId is set, while the one from
// SelectCategoriesIdCommand needs no input.
std::shared_ptr<catalogue::SelectCategoryCommand> Category::SelectCommand() {
    return std::make_shared<catalogue::SelectCategoryCommand>();
}

std::shared_ptr<catalogue::SelectCategoriesIdCommand> Category::SelectCategoriesIdCommand() {
    return std::make_shared<catalogue::SelectCategoriesIdCommand>();
}

}  // namespace catalogue
