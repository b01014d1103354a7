#pragma once
// The main menu's flow: six buttons lead to their screens (no ad on any of them), the toggle
// switches sound, and the back key is ignored.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModelBase.h"
#include "screens/main_menu/MainMenuScreenModel.h"
#include "screens/main_menu/MainMenuScreenView.h"

namespace screens {

class MainMenuScreenViewModel final : public frame::ScreenViewModelBase,
                                      public std::enable_shared_from_this<MainMenuScreenViewModel> {
public:
    using Inject =
        engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                             std::shared_ptr<MainMenuScreenModel>, engine::Handle<MainMenuScreenView>>;

    MainMenuScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                            std::shared_ptr<MainMenuScreenModel> screenModel,
                            engine::Handle<MainMenuScreenView> screenView);

    engine::Task<void> Enter(std::any param) override;
    engine::Task<void> Exit() override;
    // The menu never leaves on the back key.
    void NativeExit() override { _canExit = false; }
    void Dispose() override;

    void OnAddonListButtonClicked() { RunNewScreen(frame::ScreenViewModelMap::AddonList); }
    void OnCategoriesButtonClicked() { RunNewScreen(frame::ScreenViewModelMap::CategoryAddonList); }
    void OnFavoritesButtonClicked() { RunNewScreen(frame::ScreenViewModelMap::FavoriteAddonList); }
    void OnInstructionButtonClicked() { RunNewScreen(frame::ScreenViewModelMap::Instructions); }
    void OnSettingsButtonClicked() { RunNewScreen(frame::ScreenViewModelMap::Settings); }
    // The privacy-policy screen returns to the menu.
    void OnPrivacyPolicyButtonClicked() {
        RunNewScreen(frame::ScreenViewModelMap::PrivacyPolicy, frame::ScreenViewModelMap::MainMenu);
    }
    // A toggle that is on means muted.
    void OnSoundToggleClicked(bool isToggled) { _screenModel->SetSoundVolume(!isToggled); }

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<MainMenuScreenViewModel> self);

    std::shared_ptr<MainMenuScreenModel> _screenModel;
    engine::Handle<MainMenuScreenView> _screenView;
};

}  // namespace screens
