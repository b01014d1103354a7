#pragma once
// The favourites screen reaches the favourites and relays their removals while the screen lives.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "frame/core/IModel.h"
#include "favorites/FavoriteAddonsSystem.h"

namespace screens {

class FavoriteAddonsScreenModel final : public frame::IScreenModel {
public:
    using Inject = engine::Dependencies<std::shared_ptr<favorites::FavoriteAddonsSystem>>;
    explicit FavoriteAddonsScreenModel(std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem);

    engine::Event<int> OnFavoriteCardRemoved;

    // The favourites in the order they were added (a copy).
    std::vector<int> GetAddonsId() const { return _favoriteAddonsSystem->FavoriteAddons(); }
    void RestoreFavorite(int addonID, std::size_t position) { _favoriteAddonsSystem->RestoreFavorite(addonID, position); }
    void Dispose() override;

private:
    void OnNotFavorite(int addonID);

    std::shared_ptr<favorites::FavoriteAddonsSystem> _favoriteAddonsSystem;
    engine::Connection _notFavorite;
};

}  // namespace screens
