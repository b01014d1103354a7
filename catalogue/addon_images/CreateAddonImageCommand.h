#pragma once
// Creates the AddonImage table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonImageCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
