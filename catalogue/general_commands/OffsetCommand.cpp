/*
 * Gives the OFFSET clause, which SQLite accepts only after a LIMIT.
 */
#include "catalogue/general_commands/OffsetCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string OffsetCommand::Command() const {
    return "OFFSET " + SqlText::Integer(Offset);
}

}  // namespace catalogue
