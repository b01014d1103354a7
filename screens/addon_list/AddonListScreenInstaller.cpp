/*
 * Binds what the add-on list needs in the container: the search state that its visits share, bound
 * only if nothing has bound it yet, then the screen's model and view-model with the view template.
 * The registration function ties the view and the installer to the names scene files use for them.
 */
#include "screens/addon_list/AddonListScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/addon_list/AddonListScreenModel.h"
#include "screens/addon_list/AddonListScreenViewModel.h"
#include "search/AddonListSearchState.h"

namespace screens {

void AddonListScreenInstaller::InstallBindings(engine::Container& container) {
    // One for the app: the query and filter outlive the visits to an add-on's page.
    if (!container.HasBinding<search::AddonListSearchState>())
        container.Bind<search::AddonListSearchState>().AsSingle();
    frame::InstallScreen<AddonListScreenModel, AddonListScreenViewModel>(
        container, addonListScreenView);
}

void RegisterAddonListScreenComponents(engine::ComponentRegistry& r) {
    r.Register<AddonListScreenView>("AddonListScreenView").Inherits("BaseScreenView");
    r.Register<AddonListScreenInstaller>("AddonListScreenInstaller");
}

}  // namespace screens
