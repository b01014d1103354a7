#pragma once
// Adds a screenshot of an add-on; SQLite assigns its Id.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addon_images/AddonImage.h"

namespace catalogue {

class InsertAddonImageCommand : public ICommand {
public:
    AddonImage Value;

    std::string Command() const override;
};

}  // namespace catalogue
