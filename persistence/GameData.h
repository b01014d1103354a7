#pragma once
// The saved app state: the sound setting, the favourite add-ons in the order they were added and the
// add-ons handed to the game, each with the time of its latest hand-off.

#include <string>
#include <vector>

namespace persistence {

// An add-on as the saved state names it: by the catalogue's stable key, or by its row id where the
// catalogue has no key for it (an old catalogue, or an id saved before keys that no longer maps).
struct SavedAddon {
    std::string key;  // empty: `id` names it
    int id = 0;

    bool operator==(const SavedAddon&) const = default;
};

struct InstalledAddon {
    SavedAddon addon;
    long long time = 0;  // seconds since 1970 (UTC)

    bool operator==(const InstalledAddon&) const = default;
};

struct GameData {
    bool isVolumeOn = true;
    // Row ids, as files written before add-on keys hold them; the favourites take them over at load.
    std::vector<int> favoriteAddonsID;
    std::vector<SavedAddon> favoriteAddons;
    std::vector<InstalledAddon> installedAddons;  // oldest first
};

}  // namespace persistence
