/*
 * Binds the installed add-ons screen's model and view model, with the view template the installer
 * refers to, and registers the view and installer under the names scene files use.
 */
#include "screens/installed_addons/InstalledAddonsScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/installed_addons/InstalledAddonsScreenModel.h"
#include "screens/installed_addons/InstalledAddonsScreenViewModel.h"

namespace screens {

void InstalledAddonsScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<InstalledAddonsScreenModel, InstalledAddonsScreenViewModel>(container,
                                                                                    installedAddonsScreenView);
}

void RegisterInstalledAddonsScreenComponents(engine::ComponentRegistry& r) {
    // The C++ base is AddonCardsScreenView, but the parent given here is BaseScreenView, by its
    // registered name.
    r.Register<InstalledAddonsScreenView>("InstalledAddonsScreenView").Inherits("BaseScreenView");
    r.Register<InstalledAddonsScreenInstaller>("InstalledAddonsScreenInstaller");
}

}  // namespace screens
