#pragma once
// Every add-on of the catalogue as a column of cards, with the back button, and above the cards the
// search field and the game-version filter: its button shows the chosen filter and opens the list of
// versions; when nothing matches, a text says so beside a button that clears both.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/common/AddonCardsScreenView.h"

namespace screens {

class AddonListScreenView final : public engine::ComponentT<AddonListScreenView, AddonCardsScreenView> {
public:
    engine::Widget<engine::InputField> searchField{this, "searchField", engine::Optional};
    engine::Widget<engine::Button> versionFilterButton{this, "versionFilterButton", engine::Optional};
    // The button's label: "All versions" or the chosen version, through its localized text.
    engine::Widget<engine::Text> versionFilterLabel{this, "versionFilterLabel", engine::Optional};
    // The panel of the version list; versionOption is the (inactive) pattern of one row in it.
    engine::Widget<engine::Image> versionFilterList{this, "versionFilterList", engine::Optional};
    engine::Widget<engine::Button> versionOption{this, "versionOption", engine::Optional};
    engine::Widget<engine::Image> noResults{this, "noResults", engine::Optional};
    engine::Widget<engine::Text> noResultsText{this, "noResultsText", engine::Optional};
    engine::Widget<engine::Button> clearSearchButton{this, "clearSearchButton", engine::Optional};
    // The sort button opens sortList, whose rows copy the (inactive) sortOption pattern.
    engine::Widget<engine::Button> sortButton{this, "sortButton", engine::Optional};
    engine::Widget<engine::Image> sortList{this, "sortList", engine::Optional};
    engine::Widget<engine::Button> sortOption{this, "sortOption", engine::Optional};

    // The search field's text changes, the filter button and the no-result clear button (each skipped
    // when the template has no such widget).
    void ListenToSearch(std::function<void(const std::string&)> onTextChanged,
                        std::function<void()> onFilterClicked, std::function<void()> onClearClicked);

    // The label of the filter button: all versions, or the version given.
    void ShowFilter(const std::string& version);
    // Opens the version list: the first row is "All versions", then one row per version; the row at
    // `chosen` (0 = all versions) is marked.
    void ShowVersionOptions(const std::vector<std::string>& versions, int chosen, std::function<void(int)> onChosen);
    void HideVersionOptions();
    bool VersionOptionsShown() const;
    // The no-result text for the query (or for the version alone when the query is empty); hidden when
    // `show` is false.
    void ShowNoResults(bool show, const std::string& query);
    // Opens the sort list: one row per entry of the UI table, the chosen one marked. Hides the
    // version list (one list is open at a time).
    void ShowSortOptions(const std::vector<std::string>& entries, int chosen, std::function<void(int)> onChosen);
    void HideSortOptions();
    bool SortOptionsShown() const;
    void ListenToSort(std::function<void()> onSortClicked);

    void Dispose() override;

private:
    void ClearOptions();
    // A row of an open list, copied from the pattern beside it and named `name` + index.
    engine::GameObject& AddOption(engine::Button& pattern, const std::string& name, int index,
                                  bool isChosen, const std::function<void(int)>& onChosen);

    std::vector<engine::Handle<engine::GameObject>> _options{};
    engine::Connections _optionConnections{};
};

}  // namespace screens
