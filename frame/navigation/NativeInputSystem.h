#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "frame/core/IScreenStateMachine.h"

namespace frame {

// The back key (Escape on desktop, the back button on Android) goes to the current screen while it
// accepts it.
class NativeInputSystem final : public engine::ComponentT<NativeInputSystem> {
public:
    void Inject(engine::IInjector& injector) override;
    void Update() override;

    // For code that builds the system by hand.
    void SetScreenStateMachine(std::shared_ptr<IScreenStateMachine> machine) {
        _screenStateMachine = std::move(machine);
    }

private:
    std::shared_ptr<IScreenStateMachine> _screenStateMachine;
};

}  // namespace frame
