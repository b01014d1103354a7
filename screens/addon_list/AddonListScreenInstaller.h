#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/addon_list/AddonListScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the add-on list; every visit gets a new copy of the view template.
class AddonListScreenInstaller final
    : public engine::ComponentT<AddonListScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<AddonListScreenView> addonListScreenView{this, "addonListScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the add-on list's view and installer known to scene files.
void RegisterAddonListScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
