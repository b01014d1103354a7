#pragma once
// The app-wide ordered list of favourite add-on ids (each id at most once, in the order added), kept
// in the saved app state. Changes come from the main thread; the card and page queries ask
// CheckIfAddonFavorite from worker threads, so the list is guarded and readers get copies.

#include <mutex>
#include <vector>

#include "engine/core/Event.h"
#include "persistence/IDataPersistence.h"

namespace favorites {

class FavoriteAddonsSystem : public persistence::IDataPersistence {
public:
    FavoriteAddonsSystem() = default;

    // Raised on the main thread with the id that left the favourites.
    engine::Event<int> OnFavoriteCardRemoved;

    // A copy of the list, safe to walk on any thread.
    std::vector<int> FavoriteAddons() const;
    // Replaces the list; repeated ids are kept once, at their first place.
    void SetFavoriteAddons(std::vector<int> ids);

    void AddToFavorites(int addonID);
    void RemoveFromFavorites(int addonID);
    bool CheckIfAddonFavorite(int addonID) const;

    void LoadData(const persistence::GameData& gameData) override;
    void SaveData(persistence::GameData& gameData) override;

private:
    mutable std::mutex _mutex;
    std::vector<int> _favoriteAddons;
};

}  // namespace favorites
