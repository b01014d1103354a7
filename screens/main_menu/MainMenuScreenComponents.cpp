/*
 * Registers the main menu's view with its seven widget fields, and the installer with its
 * reference to the view template, under the names scene files use.
 */
#include "screens/main_menu/MainMenuScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenView.h"

namespace screens {

// The field strings are the same ones the view's Awake passes to BindWidgetField; keep the two
// lists alike when a widget is added or renamed.
void RegisterMainMenuScreenComponents(engine::ComponentRegistry& r) {
    // The widgets are found by their names; a reference may be given instead.
    r.Register<MainMenuScreenView>("MainMenuScreenView")
        .Inherits("BaseScreenView")
        .Field("addonListButton", &MainMenuScreenView::addonListButton)
        .Field("categoriesButton", &MainMenuScreenView::categoriesButton)
        .Field("favoritesButton", &MainMenuScreenView::favoritesButton)
        .Field("instructionButton", &MainMenuScreenView::instructionButton)
        .Field("settingsButton", &MainMenuScreenView::settingsButton)
        .Field("privacyPolicyButton", &MainMenuScreenView::privacyPolicyButton)
        .Field("soundToggle", &MainMenuScreenView::soundToggle);
    r.Register<MainMenuScreenInstaller>("MainMenuScreenInstaller")
        .Field("mainMenuScreenView", &MainMenuScreenInstaller::mainMenuScreenView);
}

}  // namespace screens
