/*
 * Asks SQLite for the connection's latest rowid, 0 before any insert.
 */
#include "catalogue/general_commands/LastInsertRowIdCommand.h"

namespace catalogue {

std::string LastInsertRowIdCommand::Command() const {
    return "SELECT last_insert_rowid()";
}

}  // namespace catalogue
