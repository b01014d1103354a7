#pragma once
// Every favourite add-on id.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectFavoriteAddonsCommand : public ICommand {
public:
    std::string Command() const override;
};

}  // namespace catalogue
