#pragma once
// What the add-on list is searching for, kept for the app's life: the query, the version filter and
// how far the list was scrolled stay while the user opens an add-on's page and comes back, and are
// cleared when the list is left for the main menu. It also keeps the search over the catalogue, so the folded index outlives the
// visits (made again when the catalogue's executor is another one, as after a retried start).

#include <memory>
#include <string>

#include "catalogue/DataBaseCommandExecutor.h"
#include "search/AddonSearch.h"
#include "search/AddonSort.h"
#include "search/VersionFilter.h"

namespace search {

class AddonListSearchState {
public:
    std::string query;
    VersionFilter filter;
    // Kept like the query; the clear button leaves it, leaving the list for the main menu resets it.
    AddonSort sort = AddonSort::Catalogue;
    // The list's scroll offset (interface units from its top) when it was left for a page.
    float scrollOffset = 0.f;

    // A query with a word or a chosen version: the list shows a selection.
    bool IsActive() const;
    void Clear();

    std::shared_ptr<AddonSearch> SearchFor(
        const std::shared_ptr<catalogue::DataBaseCommandExecutor>& executor);

private:
    std::shared_ptr<AddonSearch> _search;
};

}  // namespace search
