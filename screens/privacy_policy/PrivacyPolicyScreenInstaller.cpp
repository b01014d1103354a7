/*
 * Binds the privacy policy's view model and view template into the container, and registers both
 * component types under the names that scene files use.
 */
#include "screens/privacy_policy/PrivacyPolicyScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"

namespace screens {

void PrivacyPolicyScreenInstaller::InstallBindings(engine::Container& container) {
    // The void argument fills the model's place, since this screen has none.
    frame::InstallScreen<void, PrivacyPolicyScreenViewModel>(container, privacyPolicyScreenView);
}

void RegisterPrivacyPolicyScreenComponents(engine::ComponentRegistry& r) {
    r.Register<PrivacyPolicyScreenView>("PrivacyPolicyScreenView").Inherits("BaseScreenView");
    r.Register<PrivacyPolicyScreenInstaller>("PrivacyPolicyScreenInstaller");
}

}  // namespace screens
