#pragma once
// An ordered list of add-ons kept in the saved state by their stable keys while the app works with the
// opened catalogue's row ids. Loaded before the catalogue opens, it maps its keys to ids once the
// catalogue's key table is given (UseKeys); saved row ids without a key (files written before keys)
// then take the key the catalogue has for that id, once, and are saved by key from then on. An entry
// the catalogue cannot map is kept as it was saved: a key of an add-on the catalogue no longer has, or
// an id the catalogue has no key for. Not guarded: its owner serialises the calls.

#include <memory>
#include <optional>
#include <vector>

#include "catalogue/addon_keys/AddonKeyTable.h"
#include "persistence/GameData.h"

namespace favorites {

class KeyedAddonList {
public:
    struct Entry {
        persistence::SavedAddon saved;
        std::optional<int> id;  // in the opened catalogue
        long long time = 0;
    };

    // Replaces the list; an add-on named twice is kept once, at its first place.
    void Load(std::vector<persistence::SavedAddon> saved, std::vector<long long> times = {});
    void UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys);

    // The ids of the entries the catalogue has, in order.
    std::vector<int> Ids() const;
    bool Contains(int id) const;
    // False when it is there already (its time is then updated when `moveToEnd`, and it moves last).
    bool Add(int id, long long time = 0, bool moveToEnd = false);
    bool Remove(int id);
    // Adds it at that place (the end when past it); false when it is there already.
    bool InsertAt(int id, std::size_t position);
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<persistence::SavedAddon> Saved() const;

private:
    persistence::SavedAddon SavedFor(int id) const;
    void RemoveRepeats();

    std::vector<Entry> _entries;
    std::shared_ptr<const catalogue::AddonKeyTable> _keys;
};

}  // namespace favorites
