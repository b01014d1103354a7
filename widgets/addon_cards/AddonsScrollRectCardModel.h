#pragma once
// What one add-on card reads and changes: its add-on's row, favourite and installed state, and the
// favourites.

#include <memory>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "favorites/FavoriteAddonsSystem.h"
#include "favorites/InstalledAddonsSystem.h"

namespace widgets {

class AddonsScrollRectCardModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>,
                                        std::shared_ptr<favorites::FavoriteAddonsSystem>,
                                        std::shared_ptr<favorites::InstalledAddonsSystem>>;
    AddonsScrollRectCardModel(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
                              std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem,
                              std::shared_ptr<favorites::InstalledAddonsSystem> installedAddonsSystem = nullptr);

    // The add-on's card data; ArgumentError "Нет аддона с таким Id. ID - <id>" when it has no row,
    // OperationCanceled when the token was cancelled meanwhile.
    engine::Task<std::shared_ptr<const AddonCardDto>> GetAddonCardData(int addonID, engine::CancellationToken token);
    void SetAddonIsFavorite(int addonID, bool isFavorite);

    // The card data of one row of SelectAddonCommand (NULL preview: no key); shared with the list's gather.
    static std::shared_ptr<const AddonCardDto> ReadCard(int addonID, catalogue::DataBaseReader& reader,
                                                        bool isFavorite, bool isInstalled = false);

private:
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
    std::shared_ptr<favorites::FavoriteAddonsSystem> _favoriteAddonsSystem;
    std::shared_ptr<favorites::InstalledAddonsSystem> _installedAddonsSystem;
};

}  // namespace widgets
