/*
 * Shows the favourites as cards, takes a card away when its add-on stops being a favourite, and
 * offers an undo for a limited time. Removals arrive from the model's event, and an undo writes
 * back through the model and refills the list. _shownIds mirrors the order on screen so that a
 * removed id's position is known, while _removals numbers the changes so that an old timer can
 * tell it is out of date.
 */
#include "screens/favorite_addons/FavoriteAddonsScreenViewModel.h"

#include <algorithm>

#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace screens {

FavoriteAddonsScreenViewModel::FavoriteAddonsScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine, std::shared_ptr<FavoriteAddonsScreenModel> screenModel,
    engine::Handle<FavoriteAddonsScreenView> screenView, std::shared_ptr<ads::IAdsFacade> ads,
    std::shared_ptr<FavoritesListPlace> place)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(screenView), std::move(ads)),
      _screenModel(std::move(screenModel)),
      _place(std::move(place)) {
    if (!_screenModel) throw engine::ArgumentError("The favourites screen needs its model.");
    // Without a shared place the view-model makes its own, and the offset then lasts no longer
    // than its holder.
    if (!_place) _place = std::make_shared<FavoritesListPlace>();
}

engine::Task<void> FavoriteAddonsScreenViewModel::OnEnter() {
    ListenToView();
    _removed = _screenModel->OnFavoriteCardRemoved.Subscribe(Handler(&FavoriteAddonsScreenViewModel::OnFavoriteCardRemoved));
    view().ShowUndo(false);
    if (view().undoButton)
        _undo = view().undoButton->onClick().Subscribe(Handler(&FavoriteAddonsScreenViewModel::OnUndoClicked));
    // Back from a page the list shows the place it was left at.
    if (view().AddonsScrollRect && _place->scrollOffset > 0.f)
        view().AddonsScrollRect->RestoreScrollOffsetAfterFill(_place->scrollOffset);
    // Comes after the scroll restore, which has to be requested before the fill it applies to. The
    // fill is not awaited, so entry ends without waiting for cards.
    UpdateAddonCards(Token());
    co_return;
}

void FavoriteAddonsScreenViewModel::UpdateAddonCards(engine::CancellationToken token) {
    // A copy of the list: the gather walks it on a worker while the user may change the favourites.
    std::vector<int> ids = _screenModel->GetAddonsId();
    // Kept before the ids are moved into the fill; later removals look up their position here.
    _shownIds = ids;
    if (ids.empty()) view().ShowNoFavoritesLable();
    Fill(engine::KeepAlive(*this), std::move(ids), token).Forget();
}

engine::Task<void> FavoriteAddonsScreenViewModel::Fill(std::shared_ptr<FavoriteAddonsScreenViewModel> self,
                                                       std::vector<int> ids, engine::CancellationToken token) {
    // Noted now, as the ids are moved away below.
    const bool hadFavourites = !ids.empty();
    // A favourite gone from the catalogue must not empty the screen: it is left out, and kept saved.
    auto fill = self->view().AddonsScrollRect->SpawnAndInitializeCardsAsync(
        std::move(ids), token, widgets::AddonsScrollRect::MissingAddon::Skip);
    co_await std::move(fill);
    if (token.IsCancellationRequested() || !self->viewHandle()) co_return;
    widgets::AddonsScrollRect& list = *self->view().AddonsScrollRect;
    // Covers favourites that were all skipped as missing from the catalogue; a list with no ids
    // had its text shown before the fill. While another fill is running, an empty list proves
    // nothing yet.
    if (hadFavourites && list.IsEmpty() && !list.IsFilling()) self->view().ShowNoFavoritesLable();
}

void FavoriteAddonsScreenViewModel::OnFavoriteCardRemoved(int addonID) {
    if (!viewHandle()) return;
    widgets::AddonsScrollRect& list = *view().AddonsScrollRect;
    list.RemoveCardFromList(addonID);
    if (list.IsEmpty()) view().ShowNoFavoritesLable();
    const auto at = std::find(_shownIds.begin(), _shownIds.end(), addonID);
    if (at == _shownIds.end()) return;
    // With 5, 8, 9 shown, removing 8 stores the pair 8 and 1 and leaves 5, 9. A further removal
    // overwrites the pair, so just the latest can be undone.
    _lastRemoved = std::pair{addonID, static_cast<std::size_t>(at - _shownIds.begin())};
    _shownIds.erase(at);
    view().ShowUndo(true);
    // The timer carries its own removal number, and a newer number makes it return without hiding
    // the bar.
    HideUndoLater(engine::KeepAlive(*this), ++_removals).Forget();
}

engine::Task<void> FavoriteAddonsScreenViewModel::HideUndoLater(std::shared_ptr<FavoriteAddonsScreenViewModel> self,
                                                               std::uint64_t removal) {
    auto wait = engine::Delay(kUndoSeconds);
    co_await std::move(wait);
    // A later removal has its own four seconds.
    if (removal != self->_removals || !self->viewHandle()) co_return;
    self->view().ShowUndo(false);
    self->_lastRemoved.reset();
}

void FavoriteAddonsScreenViewModel::OnUndoClicked() {
    if (!_lastRemoved || !viewHandle()) return;
    const auto [addonID, position] = *_lastRemoved;
    _lastRemoved.reset();
    // Outdates the timer still waiting for this removal.
    ++_removals;
    view().ShowUndo(false);
    // Restored before the refill, which takes a fresh copy of the favourites and so finds the id
    // back in its old position.
    _screenModel->RestoreFavorite(addonID, position);
    view().HideNoFavoritesLable();
    UpdateAddonCards(Token());
}

// Called by the base before it opens the add-on page, while the scroll can still be read.
void FavoriteAddonsScreenViewModel::OnLeavingForAddonPage() {
    if (viewHandle() && view().AddonsScrollRect) _place->scrollOffset = view().AddonsScrollRect->ScrollOffset();
}

void FavoriteAddonsScreenViewModel::Dispose() {
    _removed.Disconnect();
    _undo.Disconnect();
    AddonCardsScreenViewModel::Dispose();
    // Ends the model's own subscription to the favourites, after this view-model has stopped
    // listening to the model.
    _screenModel->Dispose();
}

}  // namespace screens
