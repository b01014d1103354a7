#pragma once
// Every add-on's type and file size, read once when the catalogue opens. A catalogue converted before
// the AddonDetails table existed gives an empty table: its add-ons count as add-ons of unknown size.

#include <optional>
#include <unordered_map>

#include "catalogue/addon_details/AddonDetails.h"

namespace catalogue {

class DataBaseCommandExecutor;

class AddonDetailsTable {
public:
    // Reads the AddonDetails table through an open executor (blocking: call it on a worker).
    static AddonDetailsTable Read(DataBaseCommandExecutor& executor);

    void Add(const AddonDetails& details) { _byId[details.AddonId] = details; }
    std::optional<AddonDetails> Find(int addonId) const;
    // The type, Addon when the add-on has no row.
    AddonType TypeOf(int addonId) const;

private:
    std::unordered_map<int, AddonDetails> _byId;
};

}  // namespace catalogue
