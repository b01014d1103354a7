#pragma once
// Puts add-on ids in the order of an AddonSort: by name with the collation of the selected language
// (ICU; the root collation where the language has none, and the names' bytes where ICU has no
// collation data at all), or by type. Both keep the order they were given among equals. Blocking:
// run on a worker.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/addon_details/AddonType.h"
#include "search/AddonSort.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace search {

class AddonSorter {
public:
    using Names = std::unordered_map<int, std::string>;
    using Types = std::unordered_map<int, catalogue::AddonType>;

    static std::vector<int> ByName(std::vector<int> ids, const Names& names, const std::string& locale);
    static std::vector<int> ByType(std::vector<int> ids, const Types& types);
    // Every add-on's name in the language (empty where the row has none).
    static Names ReadNames(catalogue::DataBaseCommandExecutor& executor, const std::string& locale);
};

}  // namespace search
