/*
 * Passes CommandText through unchanged, with no quoting or checks.
 */
#include "catalogue/general_commands/StringCommand.h"

namespace catalogue {

std::string StringCommand::Command() const {
    return CommandText;
}

}  // namespace catalogue
