#pragma once
// Adds an add-on to the favourites.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class InsertFavoriteAddonsCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
