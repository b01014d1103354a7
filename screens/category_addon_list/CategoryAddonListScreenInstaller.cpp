/*
 * Binds the category list's card factory and screen into the container, and names its components
 * for scene files. The card template is checked first, so a scene without one fails before
 * anything is bound.
 */
#include "screens/category_addon_list/CategoryAddonListScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/category_addon_list/CategoryAddonListScreenModel.h"
#include "screens/category_addon_list/CategoryAddonListScreenViewModel.h"
#include "screens/category_addon_list/CategoryCardViewFactory.h"

namespace screens {

void CategoryAddonListScreenInstaller::InstallBindings(engine::Container& container) {
    if (!categoryCardView)
        throw engine::MissingReference("The CategoryAddonListScreenInstaller has no categoryCardView template.");
    // The template goes in as an explicit argument, and the container supplies the factory's other
    // constructor parameter. Being transient, the factory is built anew for each resolve.
    container.Bind<CategoryCardViewFactory>().AsTransient().WithArguments(*categoryCardView);
    frame::InstallScreen<CategoryAddonListScreenModel, CategoryAddonListScreenViewModel>(
        container, categoryAddonListScreenView);
}

void RegisterCategoryAddonListScreenComponents(engine::ComponentRegistry& r) {
    r.Register<CategoryAddonListScreenView>("CategoryAddonListScreenView").Inherits("BaseScreenView");
    r.Register<CategoryCardView>("CategoryCardView");
    r.Register<CategoryAddonListScreenInstaller>("CategoryAddonListScreenInstaller");
}

}  // namespace screens
