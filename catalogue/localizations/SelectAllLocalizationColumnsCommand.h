#pragma once
// Every row of the Localization table, Id first.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectAllLocalizationColumnsCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
