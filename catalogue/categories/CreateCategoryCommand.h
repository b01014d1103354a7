#pragma once
// Creates the Category table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateCategoryCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
