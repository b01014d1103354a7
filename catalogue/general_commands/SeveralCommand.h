#pragma once
// Several statements run in one execution: each member's text followed by ";" ("A;B;").

#include <memory>
#include <string>
#include <vector>

#include "catalogue/ICommand.h"

namespace catalogue {

class SeveralCommand : public ICommand {
public:
    SeveralCommand() = default;
    explicit SeveralCommand(std::vector<std::shared_ptr<const ICommand>> commands)
        : Commands(std::move(commands)) {}

    std::vector<std::shared_ptr<const ICommand>> Commands;

    std::string Command() const override;
};

}  // namespace catalogue
