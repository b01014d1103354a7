/*
 * Composes the INSERT from Value, storing the type by its name as a quoted literal and the size in
 * bytes.
 */
#include "catalogue/addon_details/InsertAddonDetailsCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonDetailsCommand::Command() const {
    return "INSERT INTO AddonDetails(AddonId, Type, FileSize) VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           SqlText::Literal(AddonTypes::Name(Value.Type)) + ", " + SqlText::Integer(Value.FileSize) + ")";
}

}  // namespace catalogue
