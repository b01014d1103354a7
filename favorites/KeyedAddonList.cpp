/*
 * Keeps each entry's saved form beside its row id in the current catalogue, and lookups go by that
 * id. Load and UseKeys may come in either order: the second one does the mapping, then repeats are
 * dropped, because two saved forms can turn out to be one add-on. Entries without an id stay in
 * Saved but are passed over by Ids, Contains and Remove.
 */
#include "favorites/KeyedAddonList.h"

#include <algorithm>
#include <set>
#include <utility>

namespace favorites {

void KeyedAddonList::Load(std::vector<persistence::SavedAddon> saved, std::vector<long long> times) {
    _entries.clear();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // The times may be fewer than the saved entries; those beyond the end get 0.
        Entry entry{std::move(saved[i]), std::nullopt, i < times.size() ? times[i] : 0};
        if (entry.saved.key.empty()) {
            entry.id = entry.saved.id;
        } else if (_keys) {
            entry.id = _keys->IdOf(entry.saved.key);
        }
        _entries.push_back(std::move(entry));
    }
    if (_keys) UseKeys(_keys);
    RemoveRepeats();
}

void KeyedAddonList::UseKeys(std::shared_ptr<const catalogue::AddonKeyTable> keys) {
    _keys = std::move(keys);
    if (!_keys) return;
    for (Entry& entry : _entries) {
        if (entry.saved.key.empty()) {
            // A saved row id: the catalogue's key for it is the add-on it meant.
            if (auto key = _keys->KeyOf(entry.saved.id)) entry.saved = {std::move(*key), 0};
            // An entry whose key is still empty keeps its row id, and a later table tries it
            // again.
            entry.id = entry.saved.key.empty() ? std::optional<int>(entry.saved.id) : _keys->IdOf(entry.saved.key);
        } else {
            entry.id = _keys->IdOf(entry.saved.key);
        }
    }
    RemoveRepeats();
}

void KeyedAddonList::RemoveRepeats() {
    std::set<int> ids;
    std::set<std::string> keys;
    std::erase_if(_entries, [&](const Entry& entry) {
        // Entries without an id skip this test, so two copies of an unmapped key are caught by the
        // next one.
        if (entry.id && !ids.insert(*entry.id).second) return true;
        return !entry.saved.key.empty() && !keys.insert(entry.saved.key).second;
    });
}

std::vector<int> KeyedAddonList::Ids() const {
    std::vector<int> ids;
    for (const Entry& entry : _entries)
        if (entry.id) ids.push_back(*entry.id);
    return ids;
}

bool KeyedAddonList::Contains(int id) const {
    return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
}

persistence::SavedAddon KeyedAddonList::SavedFor(int id) const {
    // The result is either a key with id 0 or an empty key with the row id; Load and UseKeys
    // branch on the empty key.
    if (_keys)
        if (auto key = _keys->KeyOf(id)) return {std::move(*key), 0};
    return {{}, id};
}

bool KeyedAddonList::Add(int id, long long time, bool moveToEnd) {
    const auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
    if (it != _entries.end()) {
        if (moveToEnd) {
            // Moved out before the erase invalidates the iterator; the saved form goes along
            // unchanged.
            Entry entry = std::move(*it);
            entry.time = time;
            _entries.erase(it);
            _entries.push_back(std::move(entry));
        }
        return false;
    }
    _entries.push_back(Entry{SavedFor(id), id, time});
    return true;
}

bool KeyedAddonList::InsertAt(int id, std::size_t position) {
    if (Contains(id)) return false;
    // A position past the end is clamped: 9 in a list of three inserts at 3.
    _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(std::min(position, _entries.size())),
                    Entry{SavedFor(id), id, 0});
    return true;
}

bool KeyedAddonList::Remove(int id) {
    return std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

std::vector<persistence::SavedAddon> KeyedAddonList::Saved() const {
    std::vector<persistence::SavedAddon> saved;
    for (const Entry& entry : _entries) saved.push_back(entry.saved);
    return saved;
}

}  // namespace favorites
