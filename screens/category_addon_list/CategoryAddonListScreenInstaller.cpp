#include "screens/category_addon_list/CategoryAddonListScreenInstaller.h"

#include "engine/di/Container.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "screens/category_addon_list/CategoryAddonListScreenModel.h"
#include "screens/category_addon_list/CategoryAddonListScreenViewModel.h"
#include "screens/category_addon_list/CategoryCardViewFactory.h"
#include "screens/common/ScreenViewBinding.h"

namespace screens {

void CategoryAddonListScreenInstaller::InstallBindings(engine::Container& container) {
    if (!categoryAddonListScreenView || !categoryCardView)
        throw engine::MissingReference(
            "The CategoryAddonListScreenInstaller needs its categoryAddonListScreenView and categoryCardView templates.");
    container.Bind<CategoryAddonListScreenModel>().AsTransient();
    container.Bind<CategoryAddonListScreenViewModel>().AsTransient();
    container.Bind<CategoryCardViewFactory>().AsTransient().WithArguments(*categoryCardView);
    BindScreenViewCopies(container, categoryAddonListScreenView);
    frame::ScreenTypeMapper::RegisterScreen<CategoryAddonListScreenViewModel>(
        frame::ScreenViewModelMap::CategoryAddonList);
}

}  // namespace screens
