#include "screens/addon_list/AddonListScreenViewModel.h"

#include "engine/core/Errors.h"

namespace screens {

AddonListScreenViewModel::AddonListScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                                   std::shared_ptr<AddonListScreenModel> screenModel,
                                                   engine::Handle<AddonListScreenView> screenView,
                                                   std::shared_ptr<ui::IAdsFacade> ads)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(ads), frame::ScreenViewModelMap::AddonList),
      _screenModel(std::move(screenModel)),
      _screenView(std::move(screenView)) {
    if (!_screenModel) throw engine::ArgumentError("The add-on list needs its model.");
}

engine::Task<void> AddonListScreenViewModel::Enter(std::any) {
    return EnterAsync(std::static_pointer_cast<AddonListScreenViewModel>(shared_from_this()));
}

engine::Task<void> AddonListScreenViewModel::EnterAsync(std::shared_ptr<AddonListScreenViewModel> self) {
    auto& view = *self->_screenView;
    view.HideInstantly();
    view.SetupEventListeners(self->Handler(&AddonListScreenViewModel::OnBackButtonClicked),
                             self->Handler(&AddonListScreenViewModel::OnOpenAddonButtonClicked));
    // The list fills while the view is already shown.
    self->UpdateAddonCards({}).Forget();
    co_await self->_screenView->Show();
    co_await self->WaitForLeave();
}

engine::Task<void> AddonListScreenViewModel::UpdateAddonCards(engine::CancellationToken) {
    return Update(std::static_pointer_cast<AddonListScreenViewModel>(shared_from_this()));
}

engine::Task<void> AddonListScreenViewModel::Update(std::shared_ptr<AddonListScreenViewModel> self) {
    auto read = self->_screenModel->GetAddonsIdFromDataBase({});
    std::vector<int> ids = co_await std::move(read);
    if (auto* view = self->_screenView.TryGet(); view && !self->IsLeaving())
        view->AddonsScrollRect->SpawnAndInitializeCards(std::move(ids), {});
}

engine::Task<void> AddonListScreenViewModel::Exit() {
    return _screenView->Hide();
}

void AddonListScreenViewModel::Dispose() {
    if (_screenView) _screenView->Dispose();
}

}  // namespace screens
