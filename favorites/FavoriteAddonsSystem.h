#pragma once
// The app-wide ordered list of favourite add-ons (each at most once, in the order added), kept in the
// saved app state by stable key (KeyedAddonList) and offered as the opened catalogue's row ids.
// Changes come from the main thread; the card and page queries ask CheckIfAddonFavorite from worker
// threads, so the list is guarded and readers get copies.

#include <memory>
#include <mutex>
#include <vector>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "favorites/KeyedAddonList.h"
#include "persistence/IDataPersistence.h"

namespace favorites {

class FavoriteAddonsSystem : public persistence::IDataPersistence {
public:
    using Inject = engine::Dependencies<std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider>>;

    FavoriteAddonsSystem() = default;
    // Takes the catalogue's keys when it opens.
    explicit FavoriteAddonsSystem(std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider);

    // Raised on the main thread with the id that left the favourites.
    engine::Event<int> OnFavoriteCardRemoved;

    // A copy of the list, safe to walk on any thread.
    std::vector<int> FavoriteAddons() const;
    // Replaces the list; repeated ids are kept once, at their first place.
    void SetFavoriteAddons(std::vector<int> ids);
    // Maps the saved keys to the catalogue's ids and saved ids to keys.
    void UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys);

    void AddToFavorites(int addonID);
    // Puts a removed favourite back at its place among the favourites (an undo).
    void RestoreFavorite(int addonID, std::size_t position);
    void RemoveFromFavorites(int addonID);
    bool CheckIfAddonFavorite(int addonID) const;

    void LoadData(const persistence::GameData& gameData) override;
    void SaveData(persistence::GameData& gameData) override;

private:
    mutable std::mutex _mutex;
    KeyedAddonList _favoriteAddons;
    engine::Connection _keysRead;
};

}  // namespace favorites
