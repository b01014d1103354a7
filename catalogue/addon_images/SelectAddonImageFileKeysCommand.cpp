/*
 * Builds the query for an add-on's image keys, which yields one row per image.
 */
#include "catalogue/addon_images/SelectAddonImageFileKeysCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectAddonImageFileKeysCommand::Command() const {
    return "SELECT ImageFileKey FROM AddonImage " + SqlText::WhereEquals("AddonId", AddonId);
}

}  // namespace catalogue
