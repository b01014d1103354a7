#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/open_addon/OpenAddonScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the open-add-on screen; every visit gets a new copy of the view template.
class OpenAddonScreenInstaller final
    : public engine::ComponentT<OpenAddonScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<OpenAddonScreenView> openAddonScreenView{this, "openAddonScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the screen's view, its messages record and its installer known to scene files.
void RegisterOpenAddonScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
