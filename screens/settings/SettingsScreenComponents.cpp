/*
 * Registers the settings view and its installer under the type names scene files use, along with
 * the members a scene can fill in.
 */
#include "screens/settings/SettingsScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/settings/SettingsScreenInstaller.h"
#include "screens/settings/SettingsScreenView.h"

namespace screens {

void RegisterSettingsScreenComponents(engine::ComponentRegistry& r) {
    // The field strings, including the capital S of SoundToggle, repeat the names in the view's
    // own declaration and have to change with them.
    r.Register<SettingsScreenView>("SettingsScreenView")
        .Inherits("BaseScreenView")
        .Field("backButton", &SettingsScreenView::backButton)
        .Field("privacyPolicyButton", &SettingsScreenView::privacyPolicyButton)
        .Field("languageScroll", &SettingsScreenView::languageScroll)
        .Field("SoundToggle", &SettingsScreenView::SoundToggle);
    r.Register<SettingsScreenInstaller>("SettingsScreenInstaller")
        .Field("settingsScreenView", &SettingsScreenInstaller::settingsScreenView);
}

}  // namespace screens
