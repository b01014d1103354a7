#pragma once
// The add-on id when the add-on is a favourite.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectFavoriteAddonCommand : public ICommand {
public:
    int AddonId = 0;

    std::string Command() const override;
};

}  // namespace catalogue
