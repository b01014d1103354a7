/*
 * Joins clauses in list order, so SELECT must precede LIMIT, and LIMIT OFFSET.
 */
#include "catalogue/general_commands/UniteCommand.h"

namespace catalogue {

std::string UniteCommand::Command() const {
    std::string text;
    for (const auto& command : Commands) {
        text += command->Command();
        text += ' ';
    }
    return text;
}

}  // namespace catalogue
