/*
 * Builds a DELETE limited to one AddonId; an id without a row deletes nothing.
 */
#include "catalogue/saved_data/favorite_addons/DeleteFavoriteAddonsCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string DeleteFavoriteAddonsCommand::Command() const {
    return "DELETE FROM FavoriteAddons " + SqlText::WhereEquals("AddonId", AddonId);
}

}  // namespace catalogue
