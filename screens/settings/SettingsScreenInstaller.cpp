#include "screens/settings/SettingsScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/ui/RootCanvas.h"
#include "screens/settings/SettingsScreenViewModel.h"

namespace screens {

void SettingsScreenInstaller::InstallBindings(engine::Container& container) {
    if (!settingsScreenView)
        throw engine::MissingReference("The SettingsScreenInstaller has no settingsScreenView template.");
    container.Bind<SettingsScreenViewModel>().AsTransient();
    container.Bind<SettingsScreenView>()
        .FromComponentInNewPrefab(settingsScreenView)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
    frame::ScreenTypeMapper::RegisterScreen<SettingsScreenViewModel>(frame::ScreenViewModelMap::Settings);
}

}  // namespace screens
