/*
 * Gives a clause to follow a SELECT, not a statement.
 */
#include "catalogue/general_commands/LimitCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string LimitCommand::Command() const {
    return "LIMIT " + SqlText::Integer(Limit);
}

}  // namespace catalogue
