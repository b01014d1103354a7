#pragma once
// The orders the add-on list can be sorted in; the catalogue's own order is the default.

namespace search {

enum class AddonSortOrder {
    Catalogue = 0,
    // By name, A to Z by the rules of the selected language.
    Name = 1,
};

}  // namespace search
