#pragma once
// The ids of every add-on, or of the add-ons of one category.

#include <optional>
#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectAddonsIdCommand : public ICommand {
public:
    std::optional<int> CategoryId;

    std::string Command() const override;
};

}  // namespace catalogue
