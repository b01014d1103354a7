#include "screens/favorite_addons/FavoriteAddonsScreenModel.h"

#include "engine/core/Errors.h"

namespace screens {

FavoriteAddonsScreenModel::FavoriteAddonsScreenModel(std::shared_ptr<widgets::FavoriteAddonsSystem> favoriteAddonsSystem)
    : _favoriteAddonsSystem(std::move(favoriteAddonsSystem)) {
    if (!_favoriteAddonsSystem) throw engine::ArgumentError("The favourites screen needs the favourites.");
    _subscription = _favoriteAddonsSystem->OnFavoriteCardRemoved.Subscribe([this](int id) { OnNotFavorite(id); });
}

FavoriteAddonsScreenModel::~FavoriteAddonsScreenModel() {
    Dispose();
}

void FavoriteAddonsScreenModel::OnNotFavorite(int addonID) {
    if (OnFavoriteCardRemoved.HasSubscribers()) OnFavoriteCardRemoved.Invoke(addonID);
}

void FavoriteAddonsScreenModel::Dispose() {
    if (_subscription) _favoriteAddonsSystem->OnFavoriteCardRemoved.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace screens
