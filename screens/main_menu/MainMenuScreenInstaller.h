#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/main_menu/MainMenuScreenView.h"

namespace screens {

// Registers the main menu: transient model and view-model, and a new copy of the view template
// under the root canvas's safe-area parent for every visit.
class MainMenuScreenInstaller final
    : public engine::ComponentT<MainMenuScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<MainMenuScreenView> mainMenuScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(mainMenuScreenView); }
};

}  // namespace screens
