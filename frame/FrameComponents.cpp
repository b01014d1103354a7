/*
 * Binds each frame component class to the name under which scene files place it. The strings are
 * therefore part of the scene format, and changing one means changing the scenes that use it.
 */
#include "frame/FrameComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/navigation/NativeInputSystem.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/services/ApplicationService.h"
#include "frame/template/TemplateScreenInstaller.h"
#include "frame/template/TemplateScreenView.h"
#include "frame/ui/RootCanvas.h"

namespace frame {

void RegisterFrameComponents(engine::ComponentRegistry& r) {
    r.Register<RootCanvas>("RootCanvas");
    r.Register<ScreenStateMachine>("ScreenStateMachine");
    r.Register<NativeInputSystem>("NativeInputSystem");
    r.Register<ApplicationService>("ApplicationService");
    r.Register<BaseScreenView>("BaseScreenView");
    // Inherits refers to its base by registered name, so the string must match the
    // "BaseScreenView" entry above.
    r.Register<TemplateScreenView>("TemplateScreenView").Inherits("BaseScreenView");
    r.Register<TemplateScreenInstaller>("TemplateScreenInstaller");
}

}  // namespace frame
