#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/instructions/InstructionScreenView.h"

namespace screens {

// Registers the how-to screen: a transient view-model and a new copy of the view template under
// the root canvas's safe-area parent for every visit. The screen has no model.
class InstructionScreenInstaller final : public engine::ComponentT<InstructionScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<InstructionScreenView> newModuleScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(newModuleScreenView); }
};

}  // namespace screens
