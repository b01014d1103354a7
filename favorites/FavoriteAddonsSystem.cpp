#include "favorites/FavoriteAddonsSystem.h"

namespace favorites {

FavoriteAddonsSystem::FavoriteAddonsSystem(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider) {
    if (!provider) return;
    if (provider->AddonKeys()) UseKeys(provider->AddonKeys());
    _keysRead = provider->OnAddonKeysRead.Subscribe(
        [this](std::shared_ptr<const catalogue::AddonKeyTable> keys) { UseKeys(std::move(keys)); });
}

std::vector<int> FavoriteAddonsSystem::FavoriteAddons() const {
    std::lock_guard lock(_mutex);
    return _favoriteAddons.Ids();
}

void FavoriteAddonsSystem::SetFavoriteAddons(std::vector<int> ids) {
    std::vector<persistence::SavedAddon> saved;
    for (const int id : ids) saved.push_back({{}, id});
    std::lock_guard lock(_mutex);
    _favoriteAddons.Load(std::move(saved));
}

void FavoriteAddonsSystem::UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys) {
    std::lock_guard lock(_mutex);
    _favoriteAddons.UseKeys(std::move(keys));
}

void FavoriteAddonsSystem::AddToFavorites(int addonID) {
    std::lock_guard lock(_mutex);
    _favoriteAddons.Add(addonID);
}

void FavoriteAddonsSystem::RestoreFavorite(int addonID, std::size_t position) {
    std::lock_guard lock(_mutex);
    // The place counts the entries the catalogue has as well as those it has not (kept saved).
    std::size_t place = 0;
    std::size_t shown = 0;
    for (const auto& entry : _favoriteAddons.Entries()) {
        if (shown == position) break;
        ++place;
        if (entry.id) ++shown;
    }
    _favoriteAddons.InsertAt(addonID, place);
}

void FavoriteAddonsSystem::RemoveFromFavorites(int addonID) {
    {
        std::lock_guard lock(_mutex);
        if (!_favoriteAddons.Remove(addonID)) return;
    }
    // Outside the lock: a handler may read the list again.
    OnFavoriteCardRemoved.Invoke(addonID);
}

bool FavoriteAddonsSystem::CheckIfAddonFavorite(int addonID) const {
    std::lock_guard lock(_mutex);
    return _favoriteAddons.Contains(addonID);
}

void FavoriteAddonsSystem::LoadData(const persistence::GameData& gameData) {
    // A file written before keys holds only row ids; one written since holds keys (and the ids left).
    std::vector<persistence::SavedAddon> saved = gameData.favoriteAddons;
    for (const int id : gameData.favoriteAddonsID) saved.push_back({{}, id});
    std::lock_guard lock(_mutex);
    _favoriteAddons.Load(std::move(saved));
}

void FavoriteAddonsSystem::SaveData(persistence::GameData& gameData) {
    std::lock_guard lock(_mutex);
    gameData.favoriteAddons = _favoriteAddons.Saved();
    gameData.favoriteAddonsID.clear();
}

}  // namespace favorites
