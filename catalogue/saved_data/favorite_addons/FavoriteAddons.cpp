/*
 * Hands out a new command object for each operation on the FavoriteAddons table. The caller sets
 * AddonId on the delete, insert and single-select commands, while the create and select-all
 * commands take no input.
 */
#include "catalogue/saved_data/favorite_addons/FavoriteAddons.h"

#include "catalogue/saved_data/favorite_addons/CreateFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/DeleteFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/InsertFavoriteAddonsCommand.h"
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonCommand.h"
#include "catalogue/saved_data/favorite_addons/SelectFavoriteAddonsCommand.h"

namespace catalogue {

std::shared_ptr<catalogue::CreateFavoriteAddonsCommand> FavoriteAddons::CreateTableCommand() {
    return std::make_shared<catalogue::CreateFavoriteAddonsCommand>();
}

std::shared_ptr<catalogue::DeleteFavoriteAddonsCommand> FavoriteAddons::DeleteCommand() {
    return std::make_shared<catalogue::DeleteFavoriteAddonsCommand>();
}

std::shared_ptr<catalogue::InsertFavoriteAddonsCommand> FavoriteAddons::InsertCommand() {
    return std::make_shared<catalogue::InsertFavoriteAddonsCommand>();
}

// The namespace is required: within the class, this name means the method and not the command
// class.
std::shared_ptr<catalogue::SelectFavoriteAddonCommand> FavoriteAddons::SelectFavoriteAddonCommand() {
    return std::make_shared<catalogue::SelectFavoriteAddonCommand>();
}

// Differs from the method above by one letter: this query lists the whole table and has no
// AddonId.
std::shared_ptr<catalogue::SelectFavoriteAddonsCommand> FavoriteAddons::SelectFavoriteAddonsCommand() {
    return std::make_shared<catalogue::SelectFavoriteAddonsCommand>();
}

}  // namespace catalogue
