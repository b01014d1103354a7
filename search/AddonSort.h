#pragma once
// The orders of the add-on list, as its sort options list them.

namespace search {

enum class AddonSort {
    Catalogue = 0,  // the catalogue's order (or, with a search, the search's)
    Name = 1,       // A to Z by the name in the selected language
    Type = 2,       // add-ons, worlds, texture packs, skin packs; the order before within each
};

}  // namespace search
