/*
 * Shows the installed add-ons as cards, or a text when there is nothing to show. Entering wires
 * the view, reads the ids once and starts the fill without waiting for it. The text has two
 * triggers: no ids on entry, or a finished fill that left the list empty.
 */
#include "screens/installed_addons/InstalledAddonsScreenViewModel.h"

#include "engine/scene/KeepAlive.h"

namespace screens {

InstalledAddonsScreenViewModel::InstalledAddonsScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<InstalledAddonsScreenModel> screenModel, engine::Handle<InstalledAddonsScreenView> screenView,
    std::shared_ptr<ads::IAdsFacade> ads)
    : AddonCardsScreenViewModel(std::move(screenStateMachine), std::move(screenView), std::move(ads)),
      _screenModel(std::move(screenModel)) {
    if (!_screenModel) throw engine::ArgumentError("The installed add-ons screen needs its model.");
}

engine::Task<void> InstalledAddonsScreenViewModel::OnEnter() {
    ListenToView();
    std::vector<int> ids = _screenModel->GetAddonsId();
    if (ids.empty()) view().ShowNoInstallsText();
    // The shared pointer keeps this view model alive while the detached fill runs.
    Fill(engine::KeepAlive(*this), std::move(ids), Token()).Forget();
    co_return;
}

engine::Task<void> InstalledAddonsScreenViewModel::Fill(std::shared_ptr<InstalledAddonsScreenViewModel> self,
                                                        std::vector<int> ids, engine::CancellationToken token) {
    // Read before ids is moved into the spawn call below.
    const bool hadInstalls = !ids.empty();
    auto fill = self->view().AddonsScrollRect->SpawnAndInitializeCardsAsync(
        std::move(ids), token, widgets::AddonsScrollRect::MissingAddon::Skip);
    co_await std::move(fill);
    // The screen may have gone during the wait, so the view is checked before it is touched again.
    if (token.IsCancellationRequested() || !self->viewHandle()) co_return;
    widgets::AddonsScrollRect& list = *self->view().AddonsScrollRect;
    // Three saved ids whose add-ons have all left the catalogue give three skips and an empty
    // list, so the text shows here.
    if (hadInstalls && list.IsEmpty() && !list.IsFilling()) self->view().ShowNoInstallsText();
}

void InstalledAddonsScreenViewModel::Dispose() {
    AddonCardsScreenViewModel::Dispose();
    _screenModel->Dispose();
}

}  // namespace screens
