#pragma once
// Creates the FavoriteAddons table.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateFavoriteAddonsCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
