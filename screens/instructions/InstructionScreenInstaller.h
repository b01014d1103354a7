#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/instructions/InstructionScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the how-to screen (it has no model); every visit gets a new copy of the view template.
class InstructionScreenInstaller final : public engine::ComponentT<InstructionScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<InstructionScreenView> newModuleScreenView{this, "newModuleScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the how-to's view, its element record and its installer known to scene files.
void RegisterInstructionScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
