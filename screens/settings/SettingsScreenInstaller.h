#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/settings/SettingsScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the settings screen (it has no model); every visit gets a new copy of the view template.
class SettingsScreenInstaller final : public engine::ComponentT<SettingsScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<SettingsScreenView> settingsScreenView{this, "settingsScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the settings screen's view, its language strip and its installer known to scene files.
void RegisterSettingsScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
