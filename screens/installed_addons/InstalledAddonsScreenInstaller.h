#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/installed_addons/InstalledAddonsScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the installed add-ons screen; every visit gets a new copy of the view template.
class InstalledAddonsScreenInstaller final
    : public engine::ComponentT<InstalledAddonsScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<InstalledAddonsScreenView> installedAddonsScreenView{this, "installedAddonsScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the installed add-ons screen's view and installer known to scene files.
void RegisterInstalledAddonsScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
