/*
 * Tests an add-on's versions against an optional chosen version and builds the list of filter
 * choices.
 */
#include "search/VersionFilter.h"

#include <algorithm>

namespace search {

bool VersionFilter::Matches(const std::vector<GameVersion>& addonVersions) const {
    if (!_version) return true;
    return std::any_of(addonVersions.begin(), addonVersions.end(),
                       [this](const GameVersion& v) { return _version->Covers(v); });
}

std::vector<VersionFilter> VersionFilter::Options(std::vector<GameVersion> occurring) {
    // std::unique removes only neighbouring repeats, so sorting must come first. Descending order
    // gives 1.20.10, 1.20, 1.9.
    std::sort(occurring.begin(), occurring.end(), std::greater<>());
    occurring.erase(std::unique(occurring.begin(), occurring.end()), occurring.end());
    std::vector<VersionFilter> options;
    options.reserve(occurring.size() + 1);
    options.emplace_back();
    for (auto& v : occurring) options.emplace_back(std::move(v));
    return options;
}

}  // namespace search
