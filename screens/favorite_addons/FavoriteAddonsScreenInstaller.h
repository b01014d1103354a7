#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/favorite_addons/FavoriteAddonsScreenView.h"

namespace screens {

// Registers the favourites screen: transient model and view-model, and a new copy of the view
// template under the root canvas's safe-area parent for every visit.
class FavoriteAddonsScreenInstaller final
    : public engine::ComponentT<FavoriteAddonsScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<FavoriteAddonsScreenView> favoriteAddonsScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(favoriteAddonsScreenView); }
};

}  // namespace screens
