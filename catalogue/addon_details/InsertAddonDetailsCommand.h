#pragma once
// Records an add-on's type and file size.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addon_details/AddonDetails.h"

namespace catalogue {

class InsertAddonDetailsCommand : public ICommand {
public:
    AddonDetails Value;

    std::string Command() const override;
};

}  // namespace catalogue
