/*
 * Shows the controls around the add-on cards: the search and filter labels, the no-result text,
 * and the version and sort lists. Both lists are built by AddOption from an inactive pattern row
 * and share one set of rows and connections, so opening one hides the other and clears the rows
 * first. A click on a row goes back to the caller as an index, and what the choice means is
 * decided there. The widgets declared by this view are optional, and a list without its panel or
 * pattern is not opened.
 */
#include "screens/addon_list/AddonListScreenView.h"

#include "engine/localization/LocalizedText.h"
#include "engine/render/RichText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace screens {

namespace {
// The text a label shows: a table entry with arguments through its localized text, else plain text.
void SetLabel(engine::GameObject& object, const std::string& entry, std::vector<std::string> arguments,
              const std::string& plain) {
    // With an empty entry the localized text is switched off and the plain text below is written.
    // With an entry the early return keeps the plain text from being written over the localized
    // one.
    if (auto localized = object.GetComponent<engine::LocalizedText>()) {
        localized->SetEnabled(!entry.empty());
        if (!entry.empty()) {
            localized->SetArguments(std::move(arguments));
            localized->SetEntry(entry);
            return;
        }
    }
    // The plain text is composed from values (a typed query, a version): never markup.
    if (auto text = object.GetComponent<engine::Text>())
        text->SetText(text->supportRichText() ? engine::RichText::Escape(plain) : plain);
}
}  // namespace

void AddonListScreenView::ListenToSearch(std::function<void(const std::string&)> onTextChanged,
                                         std::function<void()> onFilterClicked,
                                         std::function<void()> onClearClicked) {
    if (searchField) Listen(searchField->onValueChanged(), std::move(onTextChanged));
    Listen(versionFilterButton, std::move(onFilterClicked));
    Listen(clearSearchButton, std::move(onClearClicked));
}

// An empty version stands for no filter. A version such as "1.20" is passed both as the argument
// of the table entry and as the plain text, which shows when the label has no LocalizedText.
void AddonListScreenView::ShowFilter(const std::string& version) {
    engine::Text* label = versionFilterLabel.TryGet();
    if (!label) return;
    if (version.empty())
        SetLabel(label->gameObject(), "search.allVersions", {}, "All versions");
    else
        SetLabel(label->gameObject(), "search.version", {version}, version);
}

void AddonListScreenView::ClearOptions() {
    // The click subscriptions go before the buttons they belong to. A row may already be gone by
    // now, so each handle is checked before its object is destroyed.
    _optionConnections.Clear();
    for (auto& option : _options)
        if (engine::GameObject* o = option.TryGet()) scene().Destroy(*o);
    _options.clear();
}

engine::GameObject& AddonListScreenView::AddOption(engine::Button& pattern, const std::string& name, int index,
                                                  bool isChosen, const std::function<void(int)>& onChosen) {
    // The copy gets the pattern's own parent, so it appears in the same panel. The pattern is
    // inactive, and its copy has to be switched on below.
    auto row = scene().Instantiate(pattern.gameObject(), pattern.gameObject().parent());
    row->SetName(name + std::to_string(index));
    row->SetActive(true);
    if (engine::GameObject* mark = row->Find("Chosen")) mark->SetActive(isChosen);
    // The subscription holds its own copy of `onChosen`, because the reference passed in may end
    // long before the row is clicked. The row is expected to have a Button, since it is copied
    // from one.
    _optionConnections.Add(
        row->GetComponent<engine::Button>()->onClick().Subscribe([onChosen, index] { onChosen(index); }));
    _options.push_back(row);
    return *row;
}

void AddonListScreenView::ShowVersionOptions(const std::vector<std::string>& versions, int chosen,
                                             std::function<void(int)> onChosen) {
    engine::Image* panel = versionFilterList.TryGet();
    engine::Button* pattern = versionOption.TryGet();
    if (!panel || !pattern) return;
    // Hiding the sort list clears the rows only if that list was open. The separate ClearOptions
    // covers a version list that is shown again while still open, which would otherwise get its
    // rows twice.
    HideSortOptions();
    ClearOptions();
    // One row more than there are versions. For {"1.20", "1.21"} the loop makes rows 0, 1 and 2:
    // row 0 is the all-versions row, and row 2 shows versions[1].
    for (std::size_t i = 0; i <= versions.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject& row = AddOption(*pattern, "versionOption", index, index == chosen, onChosen);
        if (engine::GameObject* label = row.Find("Label")) {
            if (i == 0)
                SetLabel(*label, "search.allVersions", {}, "All versions");
            else
                SetLabel(*label, "", {}, versions[i - 1]);
        }
    }
    panel->gameObject().SetActive(true);
}

void AddonListScreenView::HideVersionOptions() {
    // The rows belong to whichever list is open, so this check is needed: hiding a version list
    // that is already closed would otherwise delete the rows of an open sort list.
    if (!VersionOptionsShown()) return;
    ClearOptions();
    if (engine::Image* panel = versionFilterList.TryGet()) panel->gameObject().SetActive(false);
}

bool AddonListScreenView::VersionOptionsShown() const {
    const engine::Image* panel = versionFilterList.TryGet();
    return panel && panel->gameObject().activeSelf();
}

void AddonListScreenView::ShowNoResults(bool show, const std::string& query) {
    if (engine::Image* panel = noResults.TryGet()) panel->gameObject().SetActive(show);
    if (!show) return;
    if (engine::Text* text = noResultsText.TryGet()) {
        if (query.empty())
            SetLabel(text->gameObject(), "search.nothingForVersion", {}, "No add-ons for this game version");
        else
            SetLabel(text->gameObject(), "search.nothingFound", {query}, "Nothing found for «" + query + "»");
    }
}

void AddonListScreenView::ListenToSort(std::function<void()> onSortClicked) {
    Listen(sortButton, std::move(onSortClicked));
}

void AddonListScreenView::ShowSortOptions(const std::vector<std::string>& entries, int chosen,
                                          std::function<void(int)> onChosen) {
    engine::Image* panel = sortList.TryGet();
    engine::Button* pattern = sortOption.TryGet();
    if (!panel || !pattern) return;
    HideVersionOptions();
    ClearOptions();
    // There is no extra first row here, so the index given to `onChosen` is the position in
    // `entries`.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject& row = AddOption(*pattern, "sortOption", index, index == chosen, onChosen);
        // The entry's name doubles as the plain text, so a label without a LocalizedText shows the
        // name itself.
        if (engine::GameObject* label = row.Find("Label")) SetLabel(*label, entries[i], {}, entries[i]);
    }
    panel->gameObject().SetActive(true);
}

void AddonListScreenView::HideSortOptions() {
    // Same guard as in HideVersionOptions, here protecting the rows of an open version list.
    if (!SortOptionsShown()) return;
    ClearOptions();
    if (engine::Image* panel = sortList.TryGet()) panel->gameObject().SetActive(false);
}

bool AddonListScreenView::SortOptionsShown() const {
    const engine::Image* panel = sortList.TryGet();
    return panel && panel->gameObject().activeSelf();
}

void AddonListScreenView::Dispose() {
    // The rows and their connections are released while the base view has not yet been disposed.
    ClearOptions();
    AddonCardsScreenView::Dispose();
}

}  // namespace screens
