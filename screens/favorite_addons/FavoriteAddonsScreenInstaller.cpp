/*
 * Binds the favourites screen and the place its list was left at, and names its components for
 * scene files.
 */
#include "screens/favorite_addons/FavoriteAddonsScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/favorite_addons/FavoriteAddonsScreenModel.h"
#include "screens/favorite_addons/FavoriteAddonsScreenViewModel.h"
#include "screens/favorite_addons/FavoritesListPlace.h"

namespace screens {

void FavoriteAddonsScreenInstaller::InstallBindings(engine::Container& container) {
    // A single instance, so the scroll offset saved by one visit's view-model is there for the
    // next. The check keeps an existing binding instead of adding a second.
    if (!container.HasBinding<FavoritesListPlace>()) container.Bind<FavoritesListPlace>().AsSingle();
    frame::InstallScreen<FavoriteAddonsScreenModel, FavoriteAddonsScreenViewModel>(
        container, favoriteAddonsScreenView);
}

void RegisterFavoriteAddonsScreenComponents(engine::ComponentRegistry& r) {
    r.Register<FavoriteAddonsScreenView>("FavoriteAddonsScreenView").Inherits("BaseScreenView");
    r.Register<FavoriteAddonsScreenInstaller>("FavoriteAddonsScreenInstaller");
}

}  // namespace screens
