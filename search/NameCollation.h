#pragma once
// Orders add-on names by the collation rules of a language (ICU's), so that "é" sorts beside "e" and
// "ё" beside "е", case and accents deciding only between otherwise equal names.

#include <string>
#include <vector>

namespace search {

class NameCollation {
public:
    // The rank of each name in that order (equal names share a rank); an empty name ranks after all
    // others. When the language's rules cannot be had, the root rules order them (with a warning).
    static std::vector<int> Ranks(const std::vector<std::string>& names, const std::string& locale);
};

}  // namespace search
