#include "search/AddonSearchIndex.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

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
    byName.insert(byName.end(), byDescription.begin(), byDescription.end());
    return byName;
}

void AddonSearchIndex::SetNameRanks(const std::vector<int>& ranks) {
    for (std::size_t i = 0; i < _entries.size() && i < ranks.size(); ++i) _entries[i].nameRank = ranks[i];
}

std::vector<int> AddonSearchIndex::Sorted(std::vector<int> ids, AddonSortOrder order) const {
    if (order == AddonSortOrder::Catalogue) return ids;
    std::unordered_map<int, int> rank;
    rank.reserve(_entries.size());
    for (const Entry& entry : _entries) rank.emplace(entry.id, entry.nameRank);
    auto rankOf = [&](int id) {
        const auto found = rank.find(id);
        return found == rank.end() ? std::numeric_limits<int>::max() : found->second;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return rankOf(a) < rankOf(b); });
    return ids;
}

std::vector<GameVersion> AddonSearchIndex::Versions() const {
    std::vector<GameVersion> all;
    for (const Entry& entry : _entries) all.insert(all.end(), entry.versions.begin(), entry.versions.end());
    std::sort(all.begin(), all.end(), std::greater<>());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::size_t AddonSearchIndex::MemoryBytes() const {
    std::size_t bytes = sizeof(*this) + _locale.capacity() + _entries.capacity() * sizeof(Entry);
    auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    for (const Entry& entry : _entries) {
        bytes += heap(entry.name) + heap(entry.description);
        bytes += entry.versions.capacity() * sizeof(GameVersion);
        for (const GameVersion& v : entry.versions) bytes += v.parts().capacity() * sizeof(int);
    }
    return bytes;
}

}  // namespace search
