/*
 * Joins whole statements in list order; an empty list gives an empty text.
 */
#include "catalogue/general_commands/SeveralCommand.h"

namespace catalogue {

std::string SeveralCommand::Command() const {
    std::string text;
    for (const auto& command : Commands) {
        // Members must not be null.
        text += command->Command();
        text += ';';
    }
    return text;
}

}  // namespace catalogue
