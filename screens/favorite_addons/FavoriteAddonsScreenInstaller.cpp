#include "screens/favorite_addons/FavoriteAddonsScreenInstaller.h"

#include "engine/di/Container.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "screens/common/ScreenViewBinding.h"
#include "screens/favorite_addons/FavoriteAddonsScreenModel.h"
#include "screens/favorite_addons/FavoriteAddonsScreenViewModel.h"

namespace screens {

void FavoriteAddonsScreenInstaller::InstallBindings(engine::Container& container) {
    if (!favoriteAddonsScreenView)
        throw engine::MissingReference("The FavoriteAddonsScreenInstaller has no favoriteAddonsScreenView template.");
    container.Bind<FavoriteAddonsScreenModel>().AsTransient();
    container.Bind<FavoriteAddonsScreenViewModel>().AsTransient();
    BindScreenViewCopies(container, favoriteAddonsScreenView);
    frame::ScreenTypeMapper::RegisterScreen<FavoriteAddonsScreenViewModel>(frame::ScreenViewModelMap::FavoriteAddonList);
}

}  // namespace screens
