#pragma once
// The screenshot keys of one add-on.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectAddonImageFileKeysCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
