#pragma once
// Clauses joined into one statement: each member's text followed by one space ("A B ").

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ICommand.h"

namespace catalogue {

class UniteCommand : public ICommand {
public:
    UniteCommand() = default;
    explicit UniteCommand(std::vector<std::shared_ptr<const ICommand>> commands)
        : Commands(std::move(commands)) {}

    std::vector<std::shared_ptr<const ICommand>> Commands;

    std::string Command() const override;
};

}  // namespace catalogue
