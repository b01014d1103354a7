#include "screens/privacy_policy/PrivacyPolicyScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/ui/RootCanvas.h"
#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"

namespace screens {

void PrivacyPolicyScreenInstaller::InstallBindings(engine::Container& container) {
    if (!privacyPolicyScreenView)
        throw engine::MissingReference("The PrivacyPolicyScreenInstaller has no privacyPolicyScreenView template.");
    container.Bind<PrivacyPolicyScreenViewModel>().AsTransient();
    container.Bind<PrivacyPolicyScreenView>()
        .FromComponentInNewPrefab(privacyPolicyScreenView)
        .UnderTransform([](engine::Container& c) -> engine::GameObject* {
            return &c.ResolveHandle<frame::RootCanvas>()->SaveZoneParent().gameObject();
        })
        .AsTransient();
    frame::ScreenTypeMapper::RegisterScreen<PrivacyPolicyScreenViewModel>(frame::ScreenViewModelMap::PrivacyPolicy);
}

}  // namespace screens
