#include "screens/favorite_addons/FavoriteAddonsScreenModel.h"

#include "engine/core/Errors.h"

namespace screens {

FavoriteAddonsScreenModel::FavoriteAddonsScreenModel(std::shared_ptr<favorites::FavoriteAddonsSystem> favoriteAddonsSystem)
    : _favoriteAddonsSystem(std::move(favoriteAddonsSystem)) {
    if (!_favoriteAddonsSystem) throw engine::ArgumentError("The favourites screen needs the favourites.");
    // The connection ends with the model, so the system never calls a model that is gone.
    _notFavorite = _favoriteAddonsSystem->OnFavoriteCardRemoved.Subscribe([this](int id) { OnNotFavorite(id); });
}

void FavoriteAddonsScreenModel::OnNotFavorite(int addonID) {
    if (OnFavoriteCardRemoved.HasSubscribers()) OnFavoriteCardRemoved.Invoke(addonID);
}

void FavoriteAddonsScreenModel::Dispose() {
    _notFavorite.Disconnect();
}

}  // namespace screens
