/*
 * Drives the add-on list: the cards are filled from a search when the state shared between visits
 * is active, else from the whole catalogue. Both paths end in ShowResult, which places the ids at
 * once or has them sorted on a worker first, and a counter lets only the latest result reach the
 * view. What the user changes is written to the shared state before a new fill is asked for. The
 * coroutines hold the view-model through `self` and check after their wait that the view is still
 * there.
 */
#include "screens/addon_list/AddonListScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/TaskPool.h"
#include "search/AddonSorter.h"

namespace screens {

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
    // Without a shared state the screen still works, but its query, filter and scroll place then
    // last only as long as this view-model.
    if (!_state) _state = std::make_shared<search::AddonListSearchState>();
}

std::string AddonListScreenViewModel::Locale() const {
    auto localization = engine::LocalizationSettings::TryCurrent();
    return localization ? localization->SelectedLocale().code : std::string("en");
}

// Null while the catalogue is not open. Callers then do without search: OnEnter leaves `_typing`
// empty, and OpenVersions shows no list.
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
    // The kept query is put back without a notification and before the listener is attached, so
    // that restoring it is not taken for typing.
    if (v.searchField) v.searchField->SetTextWithoutNotify(_state->query);
    v.ListenToSearch(Handler(&AddonListScreenViewModel::OnSearchTextChanged),
                     Handler(&AddonListScreenViewModel::OnVersionFilterClicked),
                     Handler(&AddonListScreenViewModel::OnClearSearchClicked));
    v.ListenToSort(Handler(&AddonListScreenViewModel::OnSortClicked));
    v.HideVersionOptions();
    v.HideSortOptions();
    v.ShowNoResults(false, "");
    ShowFilterOnButton();
    // The list fills while the view is already shown, at the place it was left at for a page.
    if (v.AddonsScrollRect && _state->scrollOffset > 0.f)
        v.AddonsScrollRect->RestoreScrollOffsetAfterFill(_state->scrollOffset);
    // Comes last, so that the listeners, the filter label and the scroll place to restore are set
    // before any cards arrive.
    UpdateAddonCards(Token());
    co_return;
}

void AddonListScreenViewModel::UpdateAddonCards(engine::CancellationToken token) {
    // Both are needed: if the catalogue gave no search, `_typing` is empty and the plain read runs
    // even though a query is kept.
    if (_state->IsActive() && _typing) {
        _typing->RequestNow(Locale(), _state->query, _state->filter);
        return;
    }
    // No one waits for the forgotten task, so the shared pointer passed as `self` is what keeps
    // the view-model alive until the read ends.
    Update(engine::KeepAlive(*this), token).Forget();
}

engine::Task<void> AddonListScreenViewModel::Update(std::shared_ptr<AddonListScreenViewModel> self,
                                                    engine::CancellationToken token) {
    auto read = self->_screenModel->GetAddonsIdFromDataBase(token);
    std::vector<int> ids = co_await std::move(read);
    // The model does not stop on cancellation, so a list that comes too late is dropped here.
    if (token.IsCancellationRequested() || !self->viewHandle()) co_return;
    self->ShowResult(ids);
}

void AddonListScreenViewModel::ShowResult(const std::vector<int>& ids) {
    if (IsLeaving() || !viewHandle()) return;
    // Every result supersedes the ones before it, sorted or not.
    const std::uint64_t shown = ++_shown;
    // The ids are placed in the order they came. Raising the counter first matters here too, as it
    // makes a sort still running for an earlier result drop its outcome.
    if (_state->sort == search::AddonSort::Catalogue) {
        Place(ids);
        return;
    }
    ShowSorted(engine::KeepAlive(*this), ids, shown).Forget();
}

void AddonListScreenViewModel::Place(const std::vector<int>& ids) {
    AddonListScreenView& v = view();
    // The text appears only when a query or filter is the cause; an empty catalogue with no search
    // active shows no message.
    v.ShowNoResults(ids.empty() && _state->IsActive(), _state->query);
    v.AddonsScrollRect->SpawnAndInitializeCards(ids, Token());
}

// `ids` is taken by value because the coroutine goes on after ShowResult, and the reference it was
// given, have ended.
engine::Task<void> AddonListScreenViewModel::ShowSorted(std::shared_ptr<AddonListScreenViewModel> self,
                                                        std::vector<int> ids, std::uint64_t shown) {
    // A copy in the original order, which is what gets placed if there is no executor or the sort
    // fails. `ids` itself is moved into the work below.
    std::vector<int> sorted = ids;
    const auto& executor = self->_provider ? self->_provider->ObjectsListCommandExecutor() : nullptr;
    if (executor) {
        // The types are read here, on the main thread; the names and the collation on a worker.
        search::AddonSorter::Types types;
        if (self->_state->sort == search::AddonSort::Type)
            for (const int id : ids) types[id] = self->_provider->AddonDetails().TypeOf(id);
        // The work captures values and not `self`, so the worker never touches the view-model.
        // Sort and locale are fixed as they were at the start; a later choice of sort starts its
        // own fill.
        std::function<std::vector<int>()> work = [executor, ids = std::move(ids), sort = self->_state->sort,
                                                  locale = self->Locale(), types = std::move(types)]() {
            if (sort == search::AddonSort::Type) return search::AddonSorter::ByType(ids, types);
            return search::AddonSorter::ByName(ids, search::AddonSorter::ReadNames(*executor, locale), locale);
        };
        try {
            auto sorting = engine::TaskPool::Run(std::move(work));
            sorted = co_await std::move(sorting);
        } catch (...) {
            // An unreadable catalogue leaves the order as it came.
            engine::Log::Exception(std::current_exception());
        }
    }
    // Example: result 4 is being sorted when result 5 arrives and raises `_shown` to 5. When the
    // sort of 4 ends, 4 differs from 5 and its order is dropped, even if it finishes last.
    if (shown != self->_shown || self->IsLeaving() || !self->viewHandle()) co_return;
    self->Place(sorted);
}

void AddonListScreenViewModel::OnSortClicked() {
    if (view().SortOptionsShown()) {
        view().HideSortOptions();
        return;
    }
    // The entries must stand in the order of the AddonSort values, because the row index is cast
    // to that enum in OnSortChosen and the current sort is cast back to mark its row.
    view().ShowSortOptions({"sort.catalogue", "sort.name", "sort.type"}, static_cast<int>(_state->sort),
                           Handler(&AddonListScreenViewModel::OnSortChosen));
}

void AddonListScreenViewModel::OnSortChosen(int option) {
    // The bound takes Type as the highest sort value, so a sort added after it is refused until
    // this line is changed.
    if (option < 0 || option > static_cast<int>(search::AddonSort::Type)) return;
    view().HideSortOptions();
    const auto sort = static_cast<search::AddonSort>(option);
    if (sort == _state->sort) return;
    _state->sort = sort;
    // The kept place belonged to the old order and would point at other cards in the new one.
    _state->scrollOffset = 0.f;
    UpdateAddonCards(Token());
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
    // Kept in a member because OnVersionChosen receives only an index and looks the filter up
    // here.
    self->_options = co_await std::move(options);
    if (self->IsLeaving() || !self->viewHandle()) co_return;
    std::vector<std::string> versions;
    int chosen = 0;
    // Option 0 is skipped, as the view adds the all-versions row itself. Indexes still match:
    // `_options[2]` becomes versions[1], which the view shows in row 2. If no option equals the
    // current filter, `chosen` stays 0.
    for (std::size_t i = 1; i < self->_options.size(); ++i) {
        versions.push_back(self->_options[i].version()->ToString());
        if (self->_options[i] == self->_state->filter) chosen = static_cast<int>(i);
    }
    self->view().ShowVersionOptions(versions, chosen, self->Handler(&AddonListScreenViewModel::OnVersionChosen));
}

void AddonListScreenViewModel::OnVersionChosen(int option) {
    if (option < 0 || static_cast<std::size_t>(option) >= _options.size()) return;
    _state->filter = _options[static_cast<std::size_t>(option)];
    view().HideVersionOptions();
    ShowFilterOnButton();
    if (_typing) _typing->RequestNow(Locale(), _state->query, _state->filter);
}

void AddonListScreenViewModel::OnClearSearchClicked() {
    _state->Clear();
    AddonListScreenView& v = view();
    // Set without a notification, as otherwise OnSearchTextChanged would ask for a search in the
    // middle of clearing.
    if (v.searchField) v.searchField->SetTextWithoutNotify("");
    v.HideVersionOptions();
    v.ShowNoResults(false, "");
    ShowFilterOnButton();
    // Cancelled before the full read starts, because a search result arriving after the full list
    // would count as newer and replace it.
    if (_typing) _typing->Cancel();
    Update(engine::KeepAlive(*this), Token()).Forget();
}

// One press closes one thing: the returns keep the base class from leaving the screen, so with a
// list open it takes a second press to leave.
void AddonListScreenViewModel::NativeExit() {
    // The back key closes the open version or sort list first.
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
    // The next visit from the main menu starts afresh in catalogue order, whereas leaving for an
    // add-on's page keeps the state.
    _state->Clear();
    _state->sort = search::AddonSort::Catalogue;
}

void AddonListScreenViewModel::OnLeavingForAddonPage() {
    // Read while the view still exists; OnEnter uses the offset on the way back if it is above 0.
    if (viewHandle() && view().AddonsScrollRect) _state->scrollOffset = view().AddonsScrollRect->ScrollOffset();
}

void AddonListScreenViewModel::Dispose() {
    // The search is cancelled and let go before the base class disposes of its part, so no result
    // is awaited from a screen that is closing.
    if (_typing) _typing->Cancel();
    _typing.reset();
    AddonCardsScreenViewModel::Dispose();
}

}  // namespace screens
