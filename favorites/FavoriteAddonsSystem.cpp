#include "favorites/FavoriteAddonsSystem.h"

#include <algorithm>
#include <unordered_set>

namespace favorites {

std::vector<int> FavoriteAddonsSystem::FavoriteAddons() const {
    std::lock_guard lock(_mutex);
    return _favoriteAddons;
}

void FavoriteAddonsSystem::SetFavoriteAddons(std::vector<int> ids) {
    std::unordered_set<int> seen;
    std::erase_if(ids, [&](int id) { return !seen.insert(id).second; });
    std::lock_guard lock(_mutex);
    _favoriteAddons = std::move(ids);
}

void FavoriteAddonsSystem::AddToFavorites(int addonID) {
    std::lock_guard lock(_mutex);
    if (std::find(_favoriteAddons.begin(), _favoriteAddons.end(), addonID) == _favoriteAddons.end())
        _favoriteAddons.push_back(addonID);
}

void FavoriteAddonsSystem::RemoveFromFavorites(int addonID) {
    {
        std::lock_guard lock(_mutex);
        auto it = std::find(_favoriteAddons.begin(), _favoriteAddons.end(), addonID);
        if (it == _favoriteAddons.end()) return;
        _favoriteAddons.erase(it);
    }
    // Outside the lock: a handler may read the list again.
    OnFavoriteCardRemoved.Invoke(addonID);
}

bool FavoriteAddonsSystem::CheckIfAddonFavorite(int addonID) const {
    std::lock_guard lock(_mutex);
    return std::find(_favoriteAddons.begin(), _favoriteAddons.end(), addonID) != _favoriteAddons.end();
}

void FavoriteAddonsSystem::LoadData(const persistence::GameData& gameData) {
    SetFavoriteAddons(gameData.favoriteAddonsID);
}

void FavoriteAddonsSystem::SaveData(persistence::GameData& gameData) {
    gameData.favoriteAddonsID = FavoriteAddons();
}

}  // namespace favorites
