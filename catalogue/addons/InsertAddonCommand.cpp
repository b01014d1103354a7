/*
 * Writes one add-on as an INSERT text, with NULL standing in for absent optional values.
 */
#include "catalogue/addons/InsertAddonCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertAddonCommand::Command() const {
    // Presence is tested before the text is read; an empty text also becomes NULL.
    const std::string versions =
        Value.Versions && !Value.Versions->empty() ? SqlText::Literal(*Value.Versions) : "NULL";
    // Only absence gives NULL; an id of 0 is written as 0.
    const std::string description =
        Value.DescrtiptionLocalizationId ? SqlText::Integer(*Value.DescrtiptionLocalizationId) : "NULL";
    return "INSERT INTO Addon(AddonNameLocalizationId, PreviewImageFileKey, DescrtiptionLocalizationId, "
           "Versions)VALUES(" +
           SqlText::Integer(Value.AddonNameLocalizationId) + ", " +
           SqlText::Literal(Value.PreviewImageFileKey) + ", " + description + ", " + versions + ")";
}

}  // namespace catalogue
