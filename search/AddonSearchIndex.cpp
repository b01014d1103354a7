/*
 * Stores each add-on's folded name, folded description and parsed versions in the order of adding,
 * and answers searches by scanning them all. Find tests the version filter first, then collects
 * name hits and description hits separately, which keeps the catalogue order within each group.
 */
#include "search/AddonSearchIndex.h"

#include <algorithm>

#include "search/AddonMatcher.h"
#include "search/TextFolder.h"

namespace search {

void AddonSearchIndex::Add(int id, std::string_view name, std::string_view description,
                           std::string_view versions) {
    Entry entry;
    entry.id = id;
    entry.name = TextFolder::Fold(name);
    entry.description = TextFolder::Fold(description);
    entry.versions = GameVersion::ParseList(versions);
    // Entries stay as long as the index does, so spare capacity left by the folding is offered
    // back.
    entry.name.shrink_to_fit();
    entry.description.shrink_to_fit();
    _entries.push_back(std::move(entry));
}

std::vector<int> AddonSearchIndex::Find(std::string_view query, const VersionFilter& filter) const {
    const AddonMatcher matcher(query);
    std::vector<int> byName;
    std::vector<int> byDescription;
    for (const Entry& entry : _entries) {
        if (!filter.Matches(entry.versions)) continue;
        // Without a word there is nothing to rank, so every add-on that passes the filter goes
        // into the first group.
        if (matcher.empty()) {
            byName.push_back(entry.id);
            continue;
        }
        switch (matcher.Test(entry.name, entry.description)) {
            case AddonMatcher::Match::Name:
                byName.push_back(entry.id);
                break;
            case AddonMatcher::Match::Description:
                byDescription.push_back(entry.id);
                break;
            case AddonMatcher::Match::None:
                break;
        }
    }
    // Name hits 7, 9 and description hits 3, 8 come out as 7, 9, 3, 8.
    byName.insert(byName.end(), byDescription.begin(), byDescription.end());
    return byName;
}

std::vector<GameVersion> AddonSearchIndex::Versions() const {
    std::vector<GameVersion> all;
    for (const Entry& entry : _entries) all.insert(all.end(), entry.versions.begin(), entry.versions.end());
    std::sort(all.begin(), all.end(), std::greater<>());
    // unique drops only neighbouring equals, so the sort must come first: 1.20, 1.21, 1.20 is
    // sorted to 1.21, 1.20, 1.20 and ends as 1.21, 1.20.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::size_t AddonSearchIndex::MemoryBytes() const {
    std::size_t bytes = sizeof(*this) + _locale.capacity() + _entries.capacity() * sizeof(Entry);
    // A string counts as a separate heap block only above a capacity of 15, with one byte more for
    // the terminator: 30 adds 31, 15 adds 0.
    auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    for (const Entry& entry : _entries) {
        bytes += heap(entry.name) + heap(entry.description);
        bytes += entry.versions.capacity() * sizeof(GameVersion);
        for (const GameVersion& v : entry.versions) bytes += v.parts().capacity() * sizeof(int);
    }
    return bytes;
}

}  // namespace search
