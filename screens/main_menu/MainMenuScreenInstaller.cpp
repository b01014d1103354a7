/*
 * Binds the main menu's model and view model with the view template the installer refers to, and
 * registers the view and installer for scene files.
 */
#include "screens/main_menu/MainMenuScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/main_menu/MainMenuScreenModel.h"
#include "screens/main_menu/MainMenuScreenViewModel.h"

namespace screens {

void MainMenuScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<MainMenuScreenModel, MainMenuScreenViewModel>(container, mainMenuScreenView);
}

void RegisterMainMenuScreenComponents(engine::ComponentRegistry& r) {
    // The parent is given by its registered name, not by its C++ type.
    r.Register<MainMenuScreenView>("MainMenuScreenView").Inherits("BaseScreenView");
    r.Register<MainMenuScreenInstaller>("MainMenuScreenInstaller");
}

}  // namespace screens
