#pragma once
// The add-ons' names and descriptions in one language, folded once (see TextFolder), with the game
// versions each lists, in catalogue order. Finding runs over it without touching the database:
// the add-ons whose name matches come first, then those whose description matches but not their
// name, each group in catalogue order; the version filter applies to both.
//
// Built on one thread, then only read: a built index may be searched from any number of threads.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/GameVersion.h"
#include "search/VersionFilter.h"

namespace search {

class AddonSearchIndex {
public:
    explicit AddonSearchIndex(std::string locale) : _locale(std::move(locale)) {}

    // Appends an add-on (catalogue order is the order of adding).
    void Add(int id, std::string_view name, std::string_view description, std::string_view versions);

    const std::string& locale() const { return _locale; }
    std::size_t size() const { return _entries.size(); }

    std::vector<int> Find(std::string_view query, const VersionFilter& filter = {}) const;
    // Every version that some add-on lists, each once, newest first.
    std::vector<GameVersion> Versions() const;
    // The memory the index holds, in bytes (its texts, versions and tables).
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        int id = 0;
        std::string name;
        std::string description;
        std::vector<GameVersion> versions;
    };

    std::string _locale;
    std::vector<Entry> _entries;
};

}  // namespace search
