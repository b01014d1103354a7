#pragma once
// Creates the Localization table with one text column per locale code, in order.
// Codes must be lower-case plain identifiers (a-z, 0-9, _): they become column names.

#include <string>
#include <vector>

#include "catalogue/ICommand.h"

namespace catalogue {

class CreateLocalizationCommand : public ICommand {
public:
    std::vector<std::string> Locales;

    std::string Command() const override;
};

}  // namespace catalogue
