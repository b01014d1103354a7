/*
 * Prepares the main menu on entry: the toggle first takes its state from the saved sound setting,
 * then the handlers are attached. The toggle is inverted both ways: with sound on, GetSoundValue
 * gives true and the toggle shows off; switching it on calls SetSoundVolume(false).
 */
#include "screens/main_menu/MainMenuScreenViewModel.h"

namespace screens {

MainMenuScreenViewModel::MainMenuScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                                 std::shared_ptr<MainMenuScreenModel> screenModel,
                                                 engine::Handle<MainMenuScreenView> screenView)
    : ScreenViewModel(std::move(screenStateMachine), std::move(screenView)), _screenModel(std::move(screenModel)) {
    // Fails at construction, since OnEnter and the toggle handler use the model unchecked.
    if (!_screenModel) throw engine::ArgumentError("The main menu needs its model.");
}

engine::Task<void> MainMenuScreenViewModel::OnEnter() {
    // Before the listeners, so that the initial state raises no handler.
    view().InitializeToggle(_screenModel->GetSoundValue());
    // Handlers are matched by position, and the button ones share one type, so two swapped lines
    // would still compile and open the wrong screens.
    view().SetupEventListeners(Handler(&MainMenuScreenViewModel::OnAddonListButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnFavoritesButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnInstructionButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnSettingsButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnSoundToggleClicked),
                               Handler(&MainMenuScreenViewModel::OnPrivacyPolicyButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnCategoriesButtonClicked),
                               Handler(&MainMenuScreenViewModel::OnInstalledButtonClicked));
    co_return;
}

}  // namespace screens
