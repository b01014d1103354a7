#pragma once
// One text in one locale. The code may be in any case (SQLite matches column names without
// regard to case) but must be a plain identifier.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class SelectLocalizedStringCommand : public ICommand {
public:
    int Id = 0;
    std::string Locale;

    std::string Command() const override;
};

}  // namespace catalogue
