#pragma once
#include "engine/di/MonoInstaller.h"
#include "engine/scene/Field.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Registers the privacy policy (it has no model); every visit gets a new copy of the view template.
class PrivacyPolicyScreenInstaller final : public engine::ComponentT<PrivacyPolicyScreenInstaller, engine::MonoInstaller> {
public:
    engine::Ref<PrivacyPolicyScreenView> privacyPolicyScreenView{this, "privacyPolicyScreenView"};

    void InstallBindings(engine::Container& container) override;
};

// Makes the privacy policy's view and installer known to scene files.
void RegisterPrivacyPolicyScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
