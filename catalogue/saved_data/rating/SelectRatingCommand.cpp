/*
 * Builds a lookup by AddonId; an add-on without a rate gives no row.
 */
#include "catalogue/saved_data/rating/SelectRatingCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectRatingCommand::Command() const {
    return "SELECT Rate FROM Rating " + SqlText::WhereEquals("AddonId", AddonId);
}

}  // namespace catalogue
