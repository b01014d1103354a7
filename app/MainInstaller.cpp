#include "app/MainInstaller.h"

#include "engine/di/Container.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/services/TestLongInitializationService.h"

namespace app {

void MainInstaller::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(screenStateMachine);
    remap(rootCanvas);
    remap(mainCamera);
    remap(applicationService);
    remap(nativeInputSystem);
}

void MainInstaller::InstallBindings(engine::Container& container) {
    container.Bind<frame::IScreenStateMachine, frame::ScreenStateMachine>().FromInstance(screenStateMachine).NonLazy();
    container.Bind<frame::ScreenTypeMapper>().AsSingle().NonLazy();
    container.Bind<frame::RootCanvas>().FromInstance(rootCanvas);
    container.Bind<engine::Camera>().FromInstance(mainCamera);
    BindSystems(container);
    BindServices(container);
    BindPopupHubFactories(container);
    BindAddonScrollRectCards(container);
}

void MainInstaller::BindSystems(engine::Container& container) {
    container.Bind<frame::NativeInputSystem>().FromInstance(nativeInputSystem);
}

void MainInstaller::BindServices(engine::Container& container) {
    container.Bind<frame::IApplicationService, frame::ApplicationService>().FromInstance(applicationService).NonLazy();
    container.Bind<frame::TestLongInitializationService>().AsSingle();
}

void MainInstaller::BindPopupHubFactories(engine::Container&) {}

void MainInstaller::BindAddonScrollRectCards(engine::Container&) {}

}  // namespace app
