#pragma once
// Creates the AddonKey table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonKeyCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
