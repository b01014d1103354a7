/*
 * Binds the settings view model and view template into the container, and registers the components
 * that a scene with this screen can name.
 */
#include "screens/settings/SettingsScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "widgets/language_picker/LanguagePickerComponents.h"
#include "screens/settings/SettingsScreenViewModel.h"

namespace screens {

void SettingsScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<void, SettingsScreenViewModel>(container, settingsScreenView);
}

void RegisterSettingsScreenComponents(engine::ComponentRegistry& r) {
    // The view holds a LanguageScroll widget, so the picker's components are registered along with
    // the screen's own.
    widgets::RegisterLanguagePickerComponents(r);
    r.Register<SettingsScreenView>("SettingsScreenView").Inherits("BaseScreenView");
    r.Register<SettingsScreenInstaller>("SettingsScreenInstaller");
}

}  // namespace screens
