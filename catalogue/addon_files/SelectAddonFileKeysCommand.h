#pragma once
// The file key of one add-on.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectAddonFileKeysCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
