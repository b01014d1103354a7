#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/ReferenceRemap.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace screens {

// Registers the privacy policy: a transient view-model and a new copy of the view template under
// the root canvas's safe-area parent for every visit. The screen has no model.
class PrivacyPolicyScreenInstaller final : public engine::ComponentT<PrivacyPolicyScreenInstaller, engine::MonoInstaller> {
public:
    engine::Handle<PrivacyPolicyScreenView> privacyPolicyScreenView;

    void InstallBindings(engine::Container& container) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override { remap(privacyPolicyScreenView); }
};

}  // namespace screens
