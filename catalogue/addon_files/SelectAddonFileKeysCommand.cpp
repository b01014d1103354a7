/*
 * Builds the file key query; AddonId 7 makes it end in WHERE AddonId = 7.
 */
#include "catalogue/addon_files/SelectAddonFileKeysCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectAddonFileKeysCommand::Command() const {
    return "SELECT FileKey FROM AddonFile " + SqlText::WhereEquals("AddonId", AddonId);
}

}  // namespace catalogue
