/*
 * Builds the query for one add-on's row.
 */
#include "catalogue/addons/SelectAddonCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectAddonCommand::Command() const {
    // Code that reads the result by position depends on this column order.
    return "SELECT AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, Versions FROM "
           "Addon " +
           SqlText::WhereEquals("Id", AddonId);
}

}  // namespace catalogue
