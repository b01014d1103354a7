#pragma once
// One (add-on, category) pair of the AddonCategory table. Each command property returns a new command object.

#include <memory>

namespace catalogue {

class CreateAddonCategoryCommand;
class InsertAddonsCategoriesCommand;

class AddonCategory {
public:
    int AddonId = 0;
    int CategoryId = 0;

    static std::shared_ptr<catalogue::CreateAddonCategoryCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::InsertAddonsCategoriesCommand> InsertCommand();
};

}  // namespace catalogue
