/*
 * Registers the policy view and its installer under the type names scene files use, along with the
 * members a scene can fill in.
 */
#include "screens/privacy_policy/PrivacyPolicyScreenComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "screens/privacy_policy/PrivacyPolicyScreenInstaller.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace screens {

void RegisterPrivacyPolicyScreenComponents(engine::ComponentRegistry& r) {
    // The field strings repeat the names the view gives these members in its own declaration, so
    // renaming one means changing both places.
    r.Register<PrivacyPolicyScreenView>("PrivacyPolicyScreenView")
        .Inherits("BaseScreenView")
        .Field("backButton", &PrivacyPolicyScreenView::backButton)
        .Field("acceptButton", &PrivacyPolicyScreenView::acceptButton);
    r.Register<PrivacyPolicyScreenInstaller>("PrivacyPolicyScreenInstaller")
        .Field("privacyPolicyScreenView", &PrivacyPolicyScreenInstaller::privacyPolicyScreenView);
}

}  // namespace screens
