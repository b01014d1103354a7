#pragma once
// What one add-on card reads and changes: its add-on's row and favourite state, and the favourites.

#include <memory>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/di/Dependencies.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "widgets/addon_cards/AddonCardDto.h"
#include "favorites/FavoriteAddonsSystem.h"

namespace widgets {

class AddonsScrollRectCardModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>,
                                        std::shared_ptr<favorites::FavoriteAddonsSystem>>;
    AddonsScrollRectCardModel(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> dbCommandExecutorsProvider,
                              std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem);

    // The add-on's card data; ArgumentError "Нет аддона с таким Id. ID - <id>" when it has no row,
    // OperationCanceled when the token was cancelled meanwhile.
    engine::Task<std::shared_ptr<const AddonCardDto>> GetAddonCardData(int addonID, engine::CancellationToken token);
    void SetAddonIsFavorite(int addonID, bool isFavorite);

    // The card data of one row of SelectAddonCommand (NULL preview: no key); shared with the list's gather.
    static std::shared_ptr<const AddonCardDto> ReadCard(int addonID, catalogue::DataBaseReader& reader,
                                                        bool isFavorite);

private:
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> _provider;
    std::shared_ptr<favorites::FavoriteAddonsSystem> _favoriteAddonsSystem;
};

}  // namespace widgets
