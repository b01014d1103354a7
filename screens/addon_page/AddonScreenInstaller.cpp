/*
 * Ties the add-on page's model and view model to its view template in a container, and registers
 * the page's four component types by name. The registered strings are the lookup keys, so renaming
 * one breaks scenes that use it.
 */
#include "screens/addon_page/AddonScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/addon_page/AddonScreenModel.h"
#include "screens/addon_page/AddonScreenViewModel.h"

namespace screens {

void AddonScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<AddonScreenModel, AddonScreenViewModel>(
        container, addonListScreenView);
}

void RegisterAddonScreenComponents(engine::ComponentRegistry& r) {
    r.Register<ImagesScrollRect>("ImagesScrollRect");
    r.Register<ScreenshotViewer>("ScreenshotViewer");
    r.Register<AddonScreenView>("AddonScreenView").Inherits("BaseScreenView");
    r.Register<AddonScreenInstaller>("AddonScreenInstaller");
}

}  // namespace screens
