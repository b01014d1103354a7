/*
 * Writes one image row as an INSERT text.
 */
#include "catalogue/addon_images/InsertAddonImageCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonImageCommand::Command() const {
    // Value.Id is not written, so setting it has no effect.
    return "INSERT INTO AddonImage(AddonId, ImageFileKey) VALUES(" + SqlText::Integer(Value.AddonId) + ", " +
           SqlText::Literal(Value.ImageFileKey) + ")";
}

}  // namespace catalogue
