#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/settings/SettingsScreenView.h"

namespace screens {

// Registers the settings screen: a transient view-model and a new copy of the view template under
// the root canvas's safe-area parent for every visit. The screen has no model.
class SettingsScreenInstaller final : public engine::ComponentT<SettingsScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<SettingsScreenView> settingsScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(settingsScreenView); }
};

}  // namespace screens
