/*
 * Binds the start screen's model, view-model and view in the container, then enters the view-model
 * in the screen table under the Bootstrap id, which is how navigation finds it.
 */
#include "screens/bootstrap/StartGameScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/ScreenTable.h"
#include "screens/bootstrap/StartGameScreenModel.h"
#include "screens/bootstrap/StartGameScreenViewModel.h"

namespace screens {

void StartGameScreenInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, so a scene with the reference left unset fails here with a
    // clear message and leaves no partial bindings.
    if (!startGameScreenView)
        throw engine::MissingReference("The StartGameScreenInstaller has no startGameScreenView.");
    container.Bind<StartGameScreenModel>().AsTransient();
    container.Bind<StartGameScreenViewModel>().AsTransient();
    container.Bind<StartGameScreenView>().FromInstance(startGameScreenView);
    frame::ScreenTable::Of(container).Add<StartGameScreenViewModel>(frame::ScreenViewModelMap::Bootstrap);
}

void RegisterStartGameScreenComponents(engine::ComponentRegistry& r) {
    r.Register<StartGameScreenView>("StartGameScreenView").Inherits("BaseScreenView");
    r.Register<StartGameScreenInstaller>("StartGameScreenInstaller");
}

}  // namespace screens
