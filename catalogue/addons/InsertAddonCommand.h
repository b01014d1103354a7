#pragma once
// Inserts an add-on; SQLite assigns its Id.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addons/Addon.h"

namespace catalogue {

class InsertAddonCommand : public ICommand {
public:
    Addon Value;

    std::string Command() const override;
};

}  // namespace catalogue
