#include "screens/settings/SettingsScreenViewModel.h"


namespace screens {

SettingsScreenViewModel::SettingsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                                 engine::Handle<SettingsScreenView> settingsScreenView,
                                                 engine::Handle<ui::AudioSystem> audioSystem,
                                                 std::shared_ptr<ui::IAdsFacade> ads)
    : ScreenViewModelBase(std::move(screenStateMachine)),
      _settingsScreenView(std::move(settingsScreenView)),
      _audioSystem(std::move(audioSystem)),
      _back(std::move(ads)) {}

engine::Task<void> SettingsScreenViewModel::Enter(std::any) {
    return EnterAsync(shared_from_this());
}

engine::Task<void> SettingsScreenViewModel::EnterAsync(std::shared_ptr<SettingsScreenViewModel> self) {
    auto& view = *self->_settingsScreenView;
    view.HideInstantly();
    const std::weak_ptr<SettingsScreenViewModel> weak = self;
    auto on = [weak](void (SettingsScreenViewModel::*handler)()) {
        return [weak, handler] {
            if (auto vm = weak.lock()) (vm.get()->*handler)();
        };
    };
    view.SetupEventListeners(on(&SettingsScreenViewModel::OnPrivacyPolicyButtonClicked),
                             on(&SettingsScreenViewModel::OnBackButtonClicked), [weak](bool isOn) {
                                 if (auto vm = weak.lock()) vm->OnSoundToggled(isOn);
                             });
    // The flags fill in while the screen shows; a failure goes to the log.
    view.InitializeLanguageScroll().Forget();
    // The handler listens already, so this sets the volume to what it already is.
    if (view.HasSoundToggle()) view.SoundToggle->SetIsOn(!self->_audioSystem->isVolumeOn());
    co_await view.Show();
    co_await self->WaitForLeave();
}

void SettingsScreenViewModel::OnSoundToggled(bool isOn) {
    _audioSystem->SetSoundsVolume(!isOn);
}

void SettingsScreenViewModel::OnPrivacyPolicyButtonClicked() {
    // The policy returns to this screen.
    RunNewScreen(frame::ScreenViewModelMap::PrivacyPolicy, frame::ScreenViewModelMap::Settings);
}

void SettingsScreenViewModel::OnBackButtonClicked() {
    if (IsLeaving()) return;
    _canExit = false;
    _back.Request([self = shared_from_this()] { self->RunNewScreen(frame::ScreenViewModelMap::MainMenu); });
}

void SettingsScreenViewModel::NativeExit() {
    _canExit = false;
    OnBackButtonClicked();
}

engine::Task<void> SettingsScreenViewModel::Exit() {
    return _settingsScreenView->Hide();
}

void SettingsScreenViewModel::Dispose() {
    if (_settingsScreenView) _settingsScreenView->Dispose();
}

}  // namespace screens
