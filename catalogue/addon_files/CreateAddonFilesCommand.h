#pragma once
// Creates the AddonFile table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonFilesCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
