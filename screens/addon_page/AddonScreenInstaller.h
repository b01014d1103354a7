#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/addon_page/AddonScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the add-on page; every visit gets a new copy of the view template (and draws its ad).
class AddonScreenInstaller final : public engine::ComponentT<AddonScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<AddonScreenView> addonListScreenView{this, "addonListScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the page's view, its screenshot strip and its installer known to scene files.
void RegisterAddonScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
