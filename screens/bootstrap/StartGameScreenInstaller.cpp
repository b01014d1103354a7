#include "screens/bootstrap/StartGameScreenInstaller.h"

#include "engine/di/Container.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "screens/bootstrap/StartGameScreenModel.h"
#include "screens/bootstrap/StartGameScreenViewModel.h"

namespace screens {

void StartGameScreenInstaller::InstallBindings(engine::Container& container) {
    if (!startGameScreenView)
        throw engine::MissingReference("The StartGameScreenInstaller has no startGameScreenView.");
    container.Bind<StartGameScreenModel>().AsTransient();
    container.Bind<StartGameScreenViewModel>().AsTransient();
    container.Bind<StartGameScreenView>().FromInstance(startGameScreenView);
    frame::ScreenTypeMapper::RegisterScreen<StartGameScreenViewModel>(frame::ScreenViewModelMap::Bootstrap);
}

}  // namespace screens
