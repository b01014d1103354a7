/*
 * Builds a plain INSERT, so an id that is already stored breaks the table's UNIQUE rule.
 */
#include "catalogue/saved_data/favorite_addons/InsertFavoriteAddonsCommand.h"

#include "catalogue/SqlText.h"

namespace catalogue {

std::string InsertFavoriteAddonsCommand::Command() const {
    return "INSERT INTO FavoriteAddons(AddonId) VALUES(" + SqlText::Integer(AddonId) + ")";
}

}  // namespace catalogue
