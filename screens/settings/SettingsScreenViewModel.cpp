/*
 * Runs the settings screen: entering wires the view's controls to handlers of this object, starts
 * filling the language strip and shows the current sound state. The privacy button opens the
 * policy with Settings as its parameter. The back button and the native exit share one path, which
 * claims the leave first and changes screen from the interstitial's callback.
 */
#include "screens/settings/SettingsScreenViewModel.h"

#include "engine/core/Errors.h"
#include "engine/scene/KeepAlive.h"
#include "screens/privacy_policy/PrivacyPolicyParam.h"

namespace screens {

SettingsScreenViewModel::SettingsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                                 engine::Handle<SettingsScreenView> settingsScreenView,
                                                 engine::Handle<ui::AudioSystem> audioSystem,
                                                 std::shared_ptr<ads::IAdsFacade> ads)
    : ScreenViewModel(std::move(screenStateMachine), std::move(settingsScreenView)),
      _audioSystem(std::move(audioSystem)),
      _back(std::move(ads)) {
    // OnEnter and OnSoundToggled use the audio system without a check, so a missing one is refused
    // here.
    if (!_audioSystem) throw engine::ArgumentError("The settings screen needs the audio system.");
}

engine::Task<void> SettingsScreenViewModel::OnEnter() {
    view().SetupEventListeners(Handler(&SettingsScreenViewModel::OnPrivacyPolicyButtonClicked),
                               Handler(&SettingsScreenViewModel::OnBackButtonClicked),
                               Handler(&SettingsScreenViewModel::OnSoundToggled));
    // The flags fill in while the screen shows; a failure goes to the log.
    view().InitializeLanguageScroll().Forget();
    // The handler listens already, so this sets the volume to what it already is.
    if (view().SoundToggle) view().SoundToggle->SetIsOn(!_audioSystem->isVolumeOn());
    co_return;
}

void SettingsScreenViewModel::OnSoundToggled(bool isOn) {
    // On means muted, so isOn = true passes false.
    _audioSystem->SetSoundsVolume(!isOn);
}

void SettingsScreenViewModel::OnPrivacyPolicyButtonClicked() {
    // The policy returns to this screen.
    RunNewScreen<frame::ScreenViewModelMap::PrivacyPolicy>(frame::ScreenViewModelMap::Settings);
}

void SettingsScreenViewModel::OnBackButtonClicked() {
    // When BeginLeave returns false, no ad is requested and no screen change starts.
    if (!BeginLeave()) return;
    // The callback may run after this method has returned, so it holds the view model through
    // self.
    _back.Request([self = engine::KeepAlive(*this)] {
        self->RunNewScreen<frame::ScreenViewModelMap::MainMenu>();
    });
}

void SettingsScreenViewModel::NativeExit() {
    OnBackButtonClicked();
}

}  // namespace screens
