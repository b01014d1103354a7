#pragma once
// Every add-on of the catalogue as a column of cards, with the back button, and above the cards the
// search field and the game-version filter: its button shows the chosen filter and opens the list of
// versions; when nothing matches, a text says so beside a button that clears both. The sort button in
// the header shows the list's order and opens the list of orders (one sortOption row each, the
// catalogue's order first). One of the two lists is open at a time.

#include <functional>
#include <string>
#include <utility>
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
    engine::Widget<engine::Button> sortButton{this, "sortButton", engine::Optional};
    engine::Widget<engine::Text> sortLabel{this, "sortLabel", engine::Optional};
    // The panel of the order list; sortOption is the (inactive) pattern of one row in it.
    engine::Widget<engine::Image> sortList{this, "sortList", engine::Optional};
    engine::Widget<engine::Button> sortOption{this, "sortOption", engine::Optional};

    // The search field's text changes, the filter button and the no-result clear button (each skipped
    // when the template has no such widget).
    void ListenToSearch(std::function<void(const std::string&)> onTextChanged,
                        std::function<void()> onFilterClicked, std::function<void()> onClearClicked);
    void ListenToSort(std::function<void()> onSortClicked);

    // The label of the filter button: all versions, or the version given.
    void ShowFilter(const std::string& version);
    // Opens the version list: the first row is "All versions", then one row per version.
    void ShowVersionOptions(const std::vector<std::string>& versions, std::function<void(int)> onChosen);
    void HideVersionOptions();
    bool VersionOptionsShown() const;
    // The sort button's label: the name of the order (index into the order list's rows).
    void ShowSort(int order);
    // Opens the order list, one row per order of the orders' names.
    void ShowSortOptions(int count, std::function<void(int)> onChosen);
    void HideSortOptions();
    bool SortOptionsShown() const;
    // The texts entry and plain text of an order's name.
    static std::pair<std::string, std::string> SortName(int order);
    // The no-result text for the query (or for the version alone when the query is empty); hidden when
    // `show` is false.
    void ShowNoResults(bool show, const std::string& query);

    void Dispose() override;

private:
    void ClearOptions();
    static bool PanelShown(const engine::Image* panel);
    void HidePanel(engine::Image* panel);
    // Fills a list's panel with copies of its row pattern, one per label, and shows it.
    void ShowOptions(engine::Image* panel, engine::Button* pattern,
                     const std::vector<std::pair<std::string, std::string>>& labels, bool numberedNames,
                     std::function<void(int)> onChosen);

    std::vector<engine::Handle<engine::GameObject>> _options{};
    engine::Connections _optionConnections{};
};

}  // namespace screens
