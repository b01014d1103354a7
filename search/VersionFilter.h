#pragma once
// The game-version filter of the add-on list: "All versions", or one version, which lets through the
// add-ons that list it or a later patch of it (1.20 lets 1.20.10 through). An add-on that lists no
// version is shown only under "All versions".

#include <optional>
#include <vector>

#include "search/GameVersion.h"

namespace search {

class VersionFilter {
public:
    // All versions.
    VersionFilter() = default;
    explicit VersionFilter(GameVersion version) : _version(std::move(version)) {}

    bool IsAll() const { return !_version.has_value(); }
    const std::optional<GameVersion>& version() const { return _version; }

    bool Matches(const std::vector<GameVersion>& addonVersions) const;

    // What the filter list offers: "All versions" first, then every version that occurs (given in
    // any order, repeats allowed), newest first.
    static std::vector<VersionFilter> Options(std::vector<GameVersion> occurring);

    bool operator==(const VersionFilter&) const = default;

private:
    std::optional<GameVersion> _version;
};

}  // namespace search
