#pragma once
// Puts an add-on into a category.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addon_categories/AddonCategory.h"

namespace catalogue {

class InsertAddonsCategoriesCommand : public ICommand {
public:
    AddonCategory Value;

    std::string Command() const override;
};

}  // namespace catalogue
