#include "screens/addon_list/AddonListScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/KeepAlive.h"

namespace screens {

namespace {
// The orders of search::AddonSortOrder, from 0.
constexpr int kAddonListSortOrders = 2;
}  // namespace

AddonListScreenViewModel::AddonListScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<AddonListScreenModel> screenModel, engine::Handle<AddonListScreenView> screenView,
    std::shared_ptr<ads::IAdsFacade> ads,
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider,
    std::shared_ptr<search::AddonListSearchState> search)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(screenView), std::move(ads)),
      _screenModel(std::move(screenModel)),
      _provider(std::move(provider)),
      _state(std::move(search)) {
    if (!_screenModel) throw engine::ArgumentError("The add-on list needs its model.");
    if (!_state) _state = std::make_shared<search::AddonListSearchState>();
}

std::string AddonListScreenViewModel::Locale() const {
    auto localization = engine::LocalizationSettings::TryCurrent();
    return localization ? localization->SelectedLocale().code : std::string("en");
}

search::AddonSearch* AddonListScreenViewModel::Search() {
    if (!_provider || !_provider->ObjectsListCommandExecutor()) return nullptr;
    return _state->SearchFor(_provider->ObjectsListCommandExecutor()).get();
}

engine::Task<void> AddonListScreenViewModel::OnEnter() {
    ListenToView();
    AddonListScreenView& v = view();
    if (search::AddonSearch* search = Search()) {
        search->Prepare(Locale());
        // The view-model owns the search: its results reach it only while it lives.
        _typing = std::make_shared<search::SearchAsYouType>(_state->SearchFor(_provider->ObjectsListCommandExecutor()),
                                                            Handler(&AddonListScreenViewModel::ShowResult));
    }
    if (v.searchField) v.searchField->SetTextWithoutNotify(_state->query);
    v.ListenToSearch(Handler(&AddonListScreenViewModel::OnSearchTextChanged),
                     Handler(&AddonListScreenViewModel::OnVersionFilterClicked),
                     Handler(&AddonListScreenViewModel::OnClearSearchClicked));
    v.ListenToSort(Handler(&AddonListScreenViewModel::OnSortClicked));
    v.HideVersionOptions();
    v.HideSortOptions();
    v.ShowSort(static_cast<int>(_state->sort));
    v.ShowNoResults(false, "");
    ShowFilterOnButton();
    // The list fills while the view is already shown, at the place it was left at for a page.
    if (v.AddonsScrollRect && _state->scrollOffset > 0.f)
        v.AddonsScrollRect->RestoreScrollOffsetAfterFill(_state->scrollOffset);
    UpdateAddonCards(Token());
    co_return;
}

void AddonListScreenViewModel::UpdateAddonCards(engine::CancellationToken token) {
    if (_state->IsActive() && _typing) {
        _typing->RequestNow(Locale(), _state->query, _state->filter);
        return;
    }
    Update(engine::KeepAlive(*this), token).Forget();
}

engine::Task<void> AddonListScreenViewModel::Update(std::shared_ptr<AddonListScreenViewModel> self,
                                                    engine::CancellationToken token) {
    const unsigned fill = ++self->_fills;
    auto read = self->_screenModel->GetAddonsIdFromDataBase(token);
    std::vector<int> ids = co_await std::move(read);
    if (token.IsCancellationRequested() || !self->viewHandle() || fill != self->_fills) co_return;
    co_await Show(self, std::move(ids), token);
}

void AddonListScreenViewModel::ShowResult(const std::vector<int>& ids) {
    if (IsLeaving() || !viewHandle()) return;
    view().ShowNoResults(ids.empty() && _state->IsActive(), _state->query);
    Show(engine::KeepAlive(*this), ids, Token()).Forget();
}

engine::Task<void> AddonListScreenViewModel::Show(std::shared_ptr<AddonListScreenViewModel> self,
                                                  std::vector<int> ids, engine::CancellationToken token) {
    const unsigned fill = ++self->_fills;
    if (self->_state->sort != search::AddonSortOrder::Catalogue) {
        if (search::AddonSearch* search = self->Search()) {
            auto sorted = search->Sorted(self->Locale(), std::move(ids), self->_state->sort);
            ids = co_await std::move(sorted);
        }
    }
    if (token.IsCancellationRequested() || self->IsLeaving() || !self->viewHandle() || fill != self->_fills)
        co_return;
    self->view().AddonsScrollRect->SpawnAndInitializeCards(std::move(ids), token);
}

void AddonListScreenViewModel::OnSearchTextChanged(const std::string& text) {
    _state->query = text;
    if (_typing) _typing->Request(Locale(), _state->query, _state->filter);
}

void AddonListScreenViewModel::ShowFilterOnButton() {
    const auto& version = _state->filter.version();
    view().ShowFilter(version ? version->ToString() : std::string());
}

void AddonListScreenViewModel::OnVersionFilterClicked() {
    if (view().VersionOptionsShown()) {
        view().HideVersionOptions();
        return;
    }
    OpenVersions(engine::KeepAlive(*this)).Forget();
}

engine::Task<void> AddonListScreenViewModel::OpenVersions(std::shared_ptr<AddonListScreenViewModel> self) {
    search::AddonSearch* search = self->Search();
    if (!search) co_return;
    auto options = search->VersionOptions(self->Locale());
    self->_options = co_await std::move(options);
    if (self->IsLeaving() || !self->viewHandle()) co_return;
    std::vector<std::string> versions;
    for (std::size_t i = 1; i < self->_options.size(); ++i)
        versions.push_back(self->_options[i].version()->ToString());
    self->view().ShowVersionOptions(versions, self->Handler(&AddonListScreenViewModel::OnVersionChosen));
}

void AddonListScreenViewModel::OnVersionChosen(int option) {
    if (option < 0 || static_cast<std::size_t>(option) >= _options.size()) return;
    _state->filter = _options[static_cast<std::size_t>(option)];
    view().HideVersionOptions();
    ShowFilterOnButton();
    if (_typing) _typing->RequestNow(Locale(), _state->query, _state->filter);
}

void AddonListScreenViewModel::OnClearSearchClicked() {
    // The order is not part of the search: it stays.
    const search::AddonSortOrder sort = _state->sort;
    _state->Clear();
    _state->sort = sort;
    AddonListScreenView& v = view();
    if (v.searchField) v.searchField->SetTextWithoutNotify("");
    v.HideVersionOptions();
    v.ShowNoResults(false, "");
    ShowFilterOnButton();
    if (_typing) _typing->Cancel();
    Update(engine::KeepAlive(*this), Token()).Forget();
}

void AddonListScreenViewModel::OnSortClicked() {
    if (view().SortOptionsShown()) {
        view().HideSortOptions();
        return;
    }
    view().ShowSortOptions(kAddonListSortOrders, Handler(&AddonListScreenViewModel::OnSortChosen));
}

void AddonListScreenViewModel::OnSortChosen(int option) {
    if (option < 0 || option >= kAddonListSortOrders) return;
    view().HideSortOptions();
    const auto sort = static_cast<search::AddonSortOrder>(option);
    if (sort == _state->sort) return;
    _state->sort = sort;
    view().ShowSort(option);
    UpdateAddonCards(Token());
}

void AddonListScreenViewModel::NativeExit() {
    // The back key closes the open version or order list first.
    if (viewHandle() && view().VersionOptionsShown()) {
        view().HideVersionOptions();
        return;
    }
    if (viewHandle() && view().SortOptionsShown()) {
        view().HideSortOptions();
        return;
    }
    AddonCardsScreenViewModel::NativeExit();
}

void AddonListScreenViewModel::OnLeavingForMainMenu() {
    _state->Clear();
}

void AddonListScreenViewModel::OnLeavingForAddonPage() {
    if (viewHandle() && view().AddonsScrollRect) _state->scrollOffset = view().AddonsScrollRect->ScrollOffset();
}

void AddonListScreenViewModel::Dispose() {
    if (_typing) _typing->Cancel();
    _typing.reset();
    AddonCardsScreenViewModel::Dispose();
}

}  // namespace screens
