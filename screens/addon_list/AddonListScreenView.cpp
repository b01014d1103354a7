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

void AddonListScreenView::ShowFilter(const std::string& version) {
    engine::Text* label = versionFilterLabel.TryGet();
    if (!label) return;
    if (version.empty())
        SetLabel(label->gameObject(), "search.allVersions", {}, "All versions");
    else
        SetLabel(label->gameObject(), "search.version", {version}, version);
}

void AddonListScreenView::ClearOptions() {
    _optionConnections.Clear();
    for (auto& option : _options)
        if (engine::GameObject* o = option.TryGet()) scene().Destroy(*o);
    _options.clear();
}

void AddonListScreenView::ShowOptions(engine::Image* panel, engine::Button* pattern,
                                      const std::vector<std::pair<std::string, std::string>>& labels,
                                      bool numberedNames, std::function<void(int)> onChosen) {
    if (!panel || !pattern) return;
    HideVersionOptions();
    HideSortOptions();
    engine::GameObject* rows = pattern->gameObject().parent();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto row = scene().Instantiate(pattern->gameObject(), rows);
        if (numberedNames) row->SetName(pattern->gameObject().name() + std::to_string(i));
        row->SetActive(true);
        if (engine::GameObject* label = row->Find("Label")) SetLabel(*label, labels[i].first, {}, labels[i].second);
        const int index = static_cast<int>(i);
        _optionConnections.Add(
            row->GetComponent<engine::Button>()->onClick().Subscribe([onChosen, index] { onChosen(index); }));
        _options.push_back(row);
    }
    panel->gameObject().SetActive(true);
}

void AddonListScreenView::ShowVersionOptions(const std::vector<std::string>& versions,
                                             std::function<void(int)> onChosen) {
    std::vector<std::pair<std::string, std::string>> labels{{"search.allVersions", "All versions"}};
    for (const auto& version : versions) labels.emplace_back("", version);
    ShowOptions(versionFilterList.TryGet(), versionOption.TryGet(), labels, true, std::move(onChosen));
}

bool AddonListScreenView::PanelShown(const engine::Image* panel) {
    return panel && panel->gameObject().activeSelf();
}

void AddonListScreenView::HidePanel(engine::Image* panel) {
    // The rows on show belong to the open panel.
    if (PanelShown(panel)) ClearOptions();
    if (panel) panel->gameObject().SetActive(false);
}

void AddonListScreenView::HideVersionOptions() { HidePanel(versionFilterList.TryGet()); }

bool AddonListScreenView::VersionOptionsShown() const { return PanelShown(versionFilterList.TryGet()); }

std::pair<std::string, std::string> AddonListScreenView::SortName(int order) {
    switch (order) {
        case 1:
            return {"sort.name", "A–Z"};
        default:
            return {"sort.catalogue", "Catalogue order"};
    }
}

void AddonListScreenView::ListenToSort(std::function<void()> onSortClicked) {
    Listen(sortButton, std::move(onSortClicked));
}

void AddonListScreenView::ShowSort(int order) {
    if (engine::Text* label = sortLabel.TryGet()) {
        const auto [entry, plain] = SortName(order);
        SetLabel(label->gameObject(), entry, {}, plain);
    }
}

void AddonListScreenView::ShowSortOptions(int count, std::function<void(int)> onChosen) {
    std::vector<std::pair<std::string, std::string>> labels;
    for (int i = 0; i < count; ++i) labels.push_back(SortName(i));
    // The rows keep the pattern's name: the n-th sortOption is the n-th order.
    ShowOptions(sortList.TryGet(), sortOption.TryGet(), labels, false, std::move(onChosen));
}

void AddonListScreenView::HideSortOptions() { HidePanel(sortList.TryGet()); }

bool AddonListScreenView::SortOptionsShown() const { return PanelShown(sortList.TryGet()); }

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

void AddonListScreenView::Dispose() {
    ClearOptions();
    AddonCardsScreenView::Dispose();
}

}  // namespace screens
