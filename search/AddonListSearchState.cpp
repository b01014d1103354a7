/*
 * Tells whether a search is in force, resets it, and hands out the AddonSearch that belongs to an
 * executor.
 */
#include "search/AddonListSearchState.h"

#include "search/AddonMatcher.h"

namespace search {

bool AddonListSearchState::IsActive() const {
    // Asks the matcher instead of query.empty(), so a query such as "!?" does not count as a
    // search.
    return !AddonMatcher(query).empty() || !filter.IsAll();
}

void AddonListSearchState::Clear() {
    // The sort order and the built search stay as they are.
    query.clear();
    filter = VersionFilter();
    scrollOffset = 0.f;
}

std::shared_ptr<AddonSearch> AddonListSearchState::SearchFor(
    const std::shared_ptr<catalogue::DataBaseCommandExecutor>& executor) {
    if (!_search || _search->executor() != executor) _search = std::make_shared<AddonSearch>(executor);
    return _search;
}

}  // namespace search
