#pragma once
// Removes an add-on from the favourites.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class DeleteFavoriteAddonsCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
