#include "frame/navigation/NativeInputSystem.h"

#include "engine/core/Input.h"
#include "engine/scene/Injector.h"

namespace frame {

void NativeInputSystem::Inject(engine::IInjector& injector) {
    _screenStateMachine = injector.Resolve<IScreenStateMachine>();
}

void NativeInputSystem::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || !_screenStateMachine) return;
    auto current = _screenStateMachine->CurrentViewModel();
    if (current && current->CanExit()) current->NativeExit();
}

}  // namespace frame
