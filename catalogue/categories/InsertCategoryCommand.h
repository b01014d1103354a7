#pragma once
// Inserts a category with its own Id. The name id stands quoted; the column stores it as an integer.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/categories/Category.h"

namespace catalogue {

class InsertCategoryCommand : public ICommand {
public:
    Category Value;

    std::string Command() const override;
};

}  // namespace catalogue
