#include "screens/addon_list/AddonListScreenInstaller.h"

#include "engine/di/Container.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "screens/addon_list/AddonListScreenModel.h"
#include "screens/addon_list/AddonListScreenViewModel.h"
#include "screens/common/ScreenViewBinding.h"

namespace screens {

void AddonListScreenInstaller::InstallBindings(engine::Container& container) {
    if (!addonListScreenView)
        throw engine::MissingReference("The AddonListScreenInstaller has no addonListScreenView template.");
    container.Bind<AddonListScreenModel>().AsTransient();
    container.Bind<AddonListScreenViewModel>().AsTransient();
    BindScreenViewCopies(container, addonListScreenView);
    frame::ScreenTypeMapper::RegisterScreen<AddonListScreenViewModel>(frame::ScreenViewModelMap::AddonList);
}

}  // namespace screens
