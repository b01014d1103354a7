#include "screens/instructions/InstructionScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/ui/RootCanvas.h"
#include "screens/instructions/InstructionScreenViewModel.h"

namespace screens {

void InstructionScreenInstaller::InstallBindings(engine::Container& container) {
    if (!newModuleScreenView)
        throw engine::MissingReference("The InstructionScreenInstaller has no newModuleScreenView template.");
    container.Bind<InstructionScreenViewModel>().AsTransient();
    container.Bind<InstructionScreenView>()
        .FromComponentInNewPrefab(newModuleScreenView)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
    frame::ScreenTypeMapper::RegisterScreen<InstructionScreenViewModel>(frame::ScreenViewModelMap::Instructions);
}

}  // namespace screens
