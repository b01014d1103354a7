#pragma once
// The ids of every category.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectCategoriesIdCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
