/*
 * Builds a DROP TABLE text; TableName must be a valid SQL name.
 */
#include "catalogue/general_commands/DropTableCommand.h"

namespace catalogue {

std::string DropTableCommand::Command() const {
    return "DROP TABLE IF EXISTS " + TableName;
}

}  // namespace catalogue
