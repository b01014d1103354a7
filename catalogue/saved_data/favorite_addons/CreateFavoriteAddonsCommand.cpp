/*
 * IF NOT EXISTS makes a repeated run harmless; UNIQUE allows one row per add-on.
 */
#include "catalogue/saved_data/favorite_addons/CreateFavoriteAddonsCommand.h"

namespace catalogue {

std::string CreateFavoriteAddonsCommand::Command() const {
    return "CREATE TABLE IF NOT EXISTS FavoriteAddons(AddonId INTEGER NOT NULL,UNIQUE(AddonId))";
}

}  // namespace catalogue
