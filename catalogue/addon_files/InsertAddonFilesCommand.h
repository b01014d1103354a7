#pragma once
// Records an add-on's file.

#include <string>

#include "catalogue/ICommand.h"
#include "catalogue/addon_files/AddonFile.h"

namespace catalogue {

class InsertAddonFilesCommand : public ICommand {
public:
    AddonFile Value;

    std::string Command() const override;
};

}  // namespace catalogue
