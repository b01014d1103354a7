#pragma once
// Every add-on with its name and description in one language and its versions text, in catalogue
// order: Id, name, description, Versions (the texts NULL where the row has none).

#include <string>

#include "catalogue/ICommand.h"

namespace search {

class SelectAddonSearchTextsCommand : public catalogue::ICommand {
public:
    // A locale code of letters, digits and "_"; Command() throws engine::ArgumentError for others.
    std::string Locale;

    std::string Command() const override;
};

}  // namespace search
