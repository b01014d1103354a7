#pragma once
// One category's name id and icon key.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectCategoryCommand : public ICommand {
public:
    int CategoryId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
