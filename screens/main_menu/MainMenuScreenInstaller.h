#pragma once
#include "engine/di/MonoInstaller.h"
#include "screens/main_menu/MainMenuScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the main menu; every visit gets a new copy of the view template.
class MainMenuScreenInstaller final : public engine::ComponentT<MainMenuScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<MainMenuScreenView> mainMenuScreenView{this, "mainMenuScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the main menu's view and installer known to scene files.
void RegisterMainMenuScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
