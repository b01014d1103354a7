#pragma once
// The main menu's flow: six buttons lead to their screens (no ad on any of them), the toggle
// switches sound, and the back key is ignored.

#include "frame/core/ScreenViewModel.h"
#include "screens/main_menu/MainMenuScreenModel.h"
#include "screens/main_menu/MainMenuScreenView.h"
#include "screens/privacy_policy/PrivacyPolicyParam.h"

namespace screens {

class MainMenuScreenViewModel final
    : public frame::ScreenViewModel<MainMenuScreenView, frame::ScreenViewModelMap::MainMenu> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        std::shared_ptr<MainMenuScreenModel>, engine::Handle<MainMenuScreenView>>;

    MainMenuScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                            std::shared_ptr<MainMenuScreenModel> screenModel,
                            engine::Handle<MainMenuScreenView> screenView);

    // The menu never leaves on the back key.
    void NativeExit() override { StopBackKey(); }

    void OnAddonListButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::AddonList>(); }
    void OnCategoriesButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::CategoryAddonList>(); }
    void OnFavoritesButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::FavoriteAddonList>(); }
    void OnInstalledButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::InstalledAddonList>(); }
    void OnInstructionButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::Instructions>(); }
    void OnSettingsButtonClicked() { RunNewScreen<frame::ScreenViewModelMap::Settings>(); }
    // The privacy-policy screen returns to the menu.
    void OnPrivacyPolicyButtonClicked() {
        RunNewScreen<frame::ScreenViewModelMap::PrivacyPolicy>(frame::ScreenViewModelMap::MainMenu);
    }
    // A toggle that is on means muted.
    void OnSoundToggleClicked(bool isToggled) { _screenModel->SetSoundVolume(!isToggled); }

protected:
    engine::Task<void> OnEnter() override;

private:
    std::shared_ptr<MainMenuScreenModel> _screenModel;
};

}  // namespace screens
