/*
 * Builds a membership test: one row when the id is stored, no row otherwise.
 */
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string SelectFavoriteAddonCommand::Command() const {
    return "SELECT AddonId FROM FavoriteAddons " + SqlText::WhereEquals("AddonId", AddonId);
}

}  // namespace catalogue
