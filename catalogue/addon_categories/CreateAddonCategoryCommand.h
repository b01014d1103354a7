#pragma once
// Creates the AddonCategory table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonCategoryCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
