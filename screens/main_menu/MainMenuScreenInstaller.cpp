#include "screens/main_menu/MainMenuScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/ui/RootCanvas.h"
#include "screens/main_menu/MainMenuScreenModel.h"
#include "screens/main_menu/MainMenuScreenViewModel.h"

namespace screens {

void MainMenuScreenInstaller::InstallBindings(engine::Container& container) {
    if (!mainMenuScreenView)
        throw engine::MissingReference("The MainMenuScreenInstaller has no mainMenuScreenView template.");
    container.Bind<MainMenuScreenModel>().AsTransient();
    container.Bind<MainMenuScreenViewModel>().AsTransient();
    // The root canvas is looked up when a copy is made, so the installers may run in any order.
    container.Bind<MainMenuScreenView>()
        .FromComponentInNewPrefab(mainMenuScreenView)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
    frame::ScreenTypeMapper::RegisterScreen<MainMenuScreenViewModel>(frame::ScreenViewModelMap::MainMenu);
}

}  // namespace screens
