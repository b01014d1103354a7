#pragma once
// The catalogue's add-on keys in both directions, read once when the catalogue opens. A catalogue
// converted before keys existed has no AddonKey table: the table is then empty and every lookup fails,
// so saved row ids stay as they are.

#include <optional>
#include <string>
#include <unordered_map>

namespace catalogue {

class DataBaseCommandExecutor;

class AddonKeyTable {
public:
    AddonKeyTable() = default;

    // Reads the AddonKey table through an open executor (blocking: call it on a worker).
    static AddonKeyTable Read(DataBaseCommandExecutor& executor);

    void Add(int addonId, const std::string& key);
    std::optional<std::string> KeyOf(int addonId) const;
    std::optional<int> IdOf(const std::string& key) const;
    bool Empty() const { return _keyById.empty(); }

private:
    std::unordered_map<int, std::string> _keyById;
    std::unordered_map<std::string, int> _idByKey;
};

}  // namespace catalogue
