#pragma once
// One row of the saved-data FavoriteAddons table. Each command property returns a new command object.

#include <memory>

namespace catalogue {

class CreateFavoriteAddonsCommand;
class DeleteFavoriteAddonsCommand;
class InsertFavoriteAddonsCommand;
class SelectFavoriteAddonCommand;
class SelectFavoriteAddonsCommand;

class FavoriteAddons {
public:
    int AddonId = 0;

    static std::shared_ptr<catalogue::CreateFavoriteAddonsCommand> CreateTableCommand();
    static std::shared_ptr<catalogue::DeleteFavoriteAddonsCommand> DeleteCommand();
    static std::shared_ptr<catalogue::InsertFavoriteAddonsCommand> InsertCommand();
    static std::shared_ptr<catalogue::SelectFavoriteAddonCommand> SelectFavoriteAddonCommand();
    static std::shared_ptr<catalogue::SelectFavoriteAddonsCommand> SelectFavoriteAddonsCommand();
};

}  // namespace catalogue
