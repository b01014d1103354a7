#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/bootstrap/StartGameScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the Bootstrap screen: transient model and view-model, and the splash view that stands in
// the scene (one instance, not a copy).
class StartGameScreenInstaller final : public engine::ComponentT<StartGameScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<StartGameScreenView> startGameScreenView{this, "startGameScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the splash view and its installer known to scene files.
void RegisterStartGameScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
