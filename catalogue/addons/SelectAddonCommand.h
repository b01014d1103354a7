#pragma once
// One add-on's name id, preview key, description id and versions.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectAddonCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
