#pragma once
// Creates the AddonDetails table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonDetailsCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
