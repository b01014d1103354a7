#pragma once
// The rate of one add-on.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectRatingCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
