#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/bootstrap/StartGameScreenView.h"

namespace screens {

// Registers the Bootstrap screen: transient model and view-model, and the splash view that stands in
// the scene (one instance, not a copy).
class StartGameScreenInstaller final
    : public engine::ComponentT<StartGameScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<StartGameScreenView> startGameScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(startGameScreenView); }
};

}  // namespace screens
