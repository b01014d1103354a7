#include "screens/favorite_addons/FavoriteAddonsScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace screens {

FavoriteAddonsScreenViewModel::FavoriteAddonsScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine, std::shared_ptr<FavoriteAddonsScreenModel> screenModel,
    engine::Handle<FavoriteAddonsScreenView> screenView, std::shared_ptr<ui::IAdsFacade> ads)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(ads),
                                frame::ScreenViewModelMap::FavoriteAddonList),
      _screenModel(std::move(screenModel)),
      _screenView(std::move(screenView)) {
    if (!_screenModel) throw engine::ArgumentError("The favourites screen needs its model.");
}

engine::Task<void> FavoriteAddonsScreenViewModel::Enter(std::any) {
    return EnterAsync(std::static_pointer_cast<FavoriteAddonsScreenViewModel>(shared_from_this()));
}

engine::Task<void> FavoriteAddonsScreenViewModel::EnterAsync(std::shared_ptr<FavoriteAddonsScreenViewModel> self) {
    auto& view = *self->_screenView;
    view.HideInstantly();
    view.SetupEventListeners(self->Handler(&FavoriteAddonsScreenViewModel::OnBackButtonClicked),
                             self->Handler(&FavoriteAddonsScreenViewModel::OnOpenAddonButtonClicked));
    self->_removedSubscription =
        self->_screenModel->OnFavoriteCardRemoved.Subscribe(self->Handler(&FavoriteAddonsScreenViewModel::OnFavoriteCardRemoved));
    self->UpdateAddonCards({});
    co_await self->_screenView->Show();
    co_await self->WaitForLeave();
}

void FavoriteAddonsScreenViewModel::UpdateAddonCards(engine::CancellationToken) {
    // A copy of the list: the gather walks it on a worker while the user may change the favourites.
    std::vector<int> ids = _screenModel->GetAddonsId();
    if (ids.empty()) _screenView->ShowNoFavoritesLable();
    Fill(std::static_pointer_cast<FavoriteAddonsScreenViewModel>(shared_from_this()), std::move(ids)).Forget();
}

engine::Task<void> FavoriteAddonsScreenViewModel::Fill(std::shared_ptr<FavoriteAddonsScreenViewModel> self,
                                                       std::vector<int> ids) {
    auto& list = *self->_screenView->AddonsScrollRect;
    const bool hadFavourites = !ids.empty();
    // A favourite gone from the catalogue must not empty the screen: it is left out, and kept saved.
    auto fill = list.SpawnAndInitializeCardsAsync(std::move(ids), {}, widgets::AddonsScrollRect::MissingAddon::Skip);
    co_await std::move(fill);
    if (auto* view = self->_screenView.TryGet(); view && hadFavourites && view->AddonsScrollRect->IsEmpty() &&
                                                 !view->AddonsScrollRect->IsFilling())
        view->ShowNoFavoritesLable();
}

void FavoriteAddonsScreenViewModel::OnFavoriteCardRemoved(int addonID) {
    auto* view = _screenView.TryGet();
    if (!view) return;
    view->AddonsScrollRect->RemoveCardFromList(addonID);
    if (view->AddonsScrollRect->IsEmpty()) view->ShowNoFavoritesLable();
}

engine::Task<void> FavoriteAddonsScreenViewModel::Exit() {
    return _screenView->Hide();
}

void FavoriteAddonsScreenViewModel::Dispose() {
    _screenModel->OnFavoriteCardRemoved.Unsubscribe(_removedSubscription);
    _removedSubscription = 0;
    if (_screenView) _screenView->Dispose();
    _screenModel->Dispose();
}

}  // namespace screens
