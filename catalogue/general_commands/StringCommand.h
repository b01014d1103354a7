#pragma once
// A statement text given whole.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class StringCommand : public ICommand {
public:
    StringCommand() = default;
    explicit StringCommand(std::string commandText) : CommandText(std::move(commandText)) {}

    std::string CommandText;

    std::string Command() const override;
};

}  // namespace catalogue
