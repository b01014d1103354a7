#pragma once
// Drops a table when it exists. The name is the caller's constant, written as it is.

#include <string>

#include "catalogue/ICommand.h"

namespace catalogue {

class DropTableCommand : public ICommand {
public:
    explicit DropTableCommand(std::string tableName) : TableName(std::move(tableName)) {}

    std::string TableName;

    std::string Command() const override;
};

}  // namespace catalogue
