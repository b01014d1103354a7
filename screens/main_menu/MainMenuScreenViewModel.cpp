#include "screens/main_menu/MainMenuScreenViewModel.h"

#include "engine/core/Errors.h"

namespace screens {

MainMenuScreenViewModel::MainMenuScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    std::shared_ptr<MainMenuScreenModel> screenModel, engine::Handle<MainMenuScreenView> screenView)
    : ScreenViewModelBase(std::move(screenStateMachine)),
      _screenModel(std::move(screenModel)),
      _screenView(std::move(screenView)) {
    if (!_screenModel) throw engine::ArgumentError("The main menu needs its model.");
}

engine::Task<void> MainMenuScreenViewModel::Enter(std::any) {
    return EnterAsync(shared_from_this());
}

engine::Task<void> MainMenuScreenViewModel::EnterAsync(std::shared_ptr<MainMenuScreenViewModel> self) {
    auto& view = *self->_screenView;
    view.HideInstantly();
    // Before the listeners, so that the initial state raises no handler.
    if (view.HasSoundToggle()) view.InitializeToggle(self->_screenModel->GetSoundValue());
    const std::weak_ptr<MainMenuScreenViewModel> weak = self;
    auto on = [weak](void (MainMenuScreenViewModel::*handler)()) {
        return [weak, handler] {
            if (auto vm = weak.lock()) (vm.get()->*handler)();
        };
    };
    view.SetupEventListeners(
        on(&MainMenuScreenViewModel::OnAddonListButtonClicked),
        on(&MainMenuScreenViewModel::OnFavoritesButtonClicked),
        on(&MainMenuScreenViewModel::OnInstructionButtonClicked),
        on(&MainMenuScreenViewModel::OnSettingsButtonClicked),
        [weak](bool isToggled) {
            if (auto vm = weak.lock()) vm->OnSoundToggleClicked(isToggled);
        },
        on(&MainMenuScreenViewModel::OnPrivacyPolicyButtonClicked),
        on(&MainMenuScreenViewModel::OnCategoriesButtonClicked));
    co_await self->_screenView->Show();
    co_await self->WaitForLeave();
}

engine::Task<void> MainMenuScreenViewModel::Exit() {
    return _screenView->Hide();
}

void MainMenuScreenViewModel::Dispose() {
    if (_screenView) _screenView->Dispose();
}

}  // namespace screens
