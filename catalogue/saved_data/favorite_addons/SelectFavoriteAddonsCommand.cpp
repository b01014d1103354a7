/*
 * Returns a fixed query; without ORDER BY the id order is unspecified.
 */
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonsCommand.h"

namespace catalogue {

std::string SelectFavoriteAddonsCommand::Command() const {
    return "SELECT AddonId FROM FavoriteAddons";
}

}  // namespace catalogue
