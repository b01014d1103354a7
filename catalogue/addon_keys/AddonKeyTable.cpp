/*
 * Loads the add-on keys into two maps, one for each direction of lookup. Read checks that the
 * table exists before selecting from it, and passes each usable row to Add, which keeps the maps
 * in step.
 */
#include "catalogue/addon_keys/AddonKeyTable.h"

#include "catalogue/DataBaseCommandExecutor.h"
#include "catalogue/general_commands/StringCommand.h"

namespace catalogue {

AddonKeyTable AddonKeyTable::Read(DataBaseCommandExecutor& executor) {
    AddonKeyTable table;
    bool present = false;
    executor.ExecuteReader(StringCommand("SELECT 1 FROM sqlite_master WHERE type='table' AND name='AddonKey'"),
                           [&present](DataBaseReader& reader) { present = reader.NextRow(); });
    // Without this exit the select below would fail on a catalogue that has no AddonKey table.
    if (!present) return table;
    executor.ExecuteReader(StringCommand("SELECT AddonId, Key FROM AddonKey"), [&table](DataBaseReader& reader) {
        while (reader.NextRow()) {
            const auto id = reader.TryGetInt(0);
            if (!id || reader.IsNull(1)) continue;  // a damaged row maps nothing
            table.Add(*id, reader.GetText(1));
        }
    });
    return table;
}

// Both maps are checked before either is written, so they stay inverse: after (1, "a"), both (1,
// "b") and (2, "a") are ignored.
void AddonKeyTable::Add(int addonId, const std::string& key) {
    // The table's UNIQUE constraints make both maps one-to-one; a damaged file keeps the first pairing.
    if (_keyById.contains(addonId) || _idByKey.contains(key)) return;
    _keyById.emplace(addonId, key);
    _idByKey.emplace(key, addonId);
}

std::optional<std::string> AddonKeyTable::KeyOf(int addonId) const {
    const auto it = _keyById.find(addonId);
    if (it == _keyById.end()) return std::nullopt;
    return it->second;
}

std::optional<int> AddonKeyTable::IdOf(const std::string& key) const {
    const auto it = _idByKey.find(key);
    if (it == _idByKey.end()) return std::nullopt;
    return it->second;
}

}  // namespace catalogue
