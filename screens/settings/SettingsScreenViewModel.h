#pragma once
// The settings screen's flow: the toggle switches sound (on means muted), the privacy button opens
// the policy, which returns here, and back and the back key go to the main menu after an
// interstitial, whatever the ad's result.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/common/InterstitialBack.h"
#include "screens/settings/SettingsScreenView.h"
#include "ads/IAdsFacade.h"
#include "ui/sound/AudioSystem.h"

namespace screens {

class SettingsScreenViewModel final
    : public frame::ScreenViewModel<SettingsScreenView, frame::ScreenViewModelMap::Settings> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<SettingsScreenView>, engine::Handle<ui::AudioSystem>,
                                        std::shared_ptr<ads::IAdsFacade>>;

    SettingsScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                            engine::Handle<SettingsScreenView> settingsScreenView,
                            engine::Handle<ui::AudioSystem> audioSystem, std::shared_ptr<ads::IAdsFacade> ads);

    void NativeExit() override;
    void OnSoundToggled(bool isOn);
    void OnPrivacyPolicyButtonClicked();
    void OnBackButtonClicked();

protected:
    engine::Task<void> OnEnter() override;

private:
    engine::Handle<ui::AudioSystem> _audioSystem;
    InterstitialBack _back;
};

}  // namespace screens
