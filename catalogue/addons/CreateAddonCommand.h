#pragma once
// Creates the Addon table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateAddonCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
