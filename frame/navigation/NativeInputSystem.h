#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "frame/core/IScreenStateMachine.h"

namespace frame {

// The back key (Escape on desktop, the back button on Android) goes to the topmost layer over the
// screens first (the share sheet, a full-screen ad, the app's back-key layers such as a popup or the
// no-connection overlay) and only when none takes it to the current screen, while that accepts it.
// A focused text field has taken it before (it hides the keyboard).
class NativeInputSystem final : public engine::ComponentT<NativeInputSystem> {
public:
    void Inject(engine::IInjector& injector) override;
    void Update() override;

    // For code that builds the system by hand.
    void SetScreenStateMachine(std::shared_ptr<IScreenStateMachine> machine) {
        _screenStateMachine = std::move(machine);
    }

private:
    bool TakenByLayer();

    std::shared_ptr<IScreenStateMachine> _screenStateMachine;
};

}  // namespace frame
