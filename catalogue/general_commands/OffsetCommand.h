#pragma once
// The "OFFSET n" clause.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class OffsetCommand : public ICommand {
public:
    int Offset = 0;

    std::string Command() const override;
};

}  // namespace catalogue
