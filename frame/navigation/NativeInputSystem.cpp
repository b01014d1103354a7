#include "frame/navigation/NativeInputSystem.h"

#include "engine/core/Input.h"
#include "engine/scene/Injector.h"
#include "engine/sdk/AdOverlayHost.h"

namespace frame {

void NativeInputSystem::Inject(engine::IInjector& injector) {
    _screenStateMachine = injector.Resolve<IScreenStateMachine>();
}

void NativeInputSystem::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || !_screenStateMachine) return;
    // A full-screen ad or the consent form takes the key; the screen beneath never sees it.
    if (engine::sdk::AdOverlayHost::AnyHandlesBackKey()) return;
    auto current = _screenStateMachine->CurrentViewModel();
    if (current && current->CanExit()) current->NativeExit();
}

}  // namespace frame
