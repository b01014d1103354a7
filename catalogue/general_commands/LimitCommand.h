#pragma once
// The "LIMIT n" clause.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class LimitCommand : public ICommand {
public:
    int Limit = 0;

    std::string Command() const override;
};

}  // namespace catalogue
