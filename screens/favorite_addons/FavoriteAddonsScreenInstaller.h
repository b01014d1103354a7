#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/favorite_addons/FavoriteAddonsScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the favourites screen; every visit gets a new copy of the view template.
class FavoriteAddonsScreenInstaller final
    : public engine::ComponentT<FavoriteAddonsScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<FavoriteAddonsScreenView> favoriteAddonsScreenView{this, "favoriteAddonsScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the favourites screen's view and installer known to scene files.
void RegisterFavoriteAddonsScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
