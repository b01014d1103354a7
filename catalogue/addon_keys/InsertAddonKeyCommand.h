#pragma once
// Records an add-on's stable key.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addon_keys/AddonKey.h"

namespace catalogue {

class InsertAddonKeyCommand : public ICommand {
public:
    AddonKey Value;

    std::string Command() const override;
};

}  // namespace catalogue
