#pragma once
// Creates the Rating table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateRatingCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
