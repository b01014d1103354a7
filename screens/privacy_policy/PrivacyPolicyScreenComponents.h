#pragma once

namespace engine {
class ComponentRegistry;
}

namespace screens {

// Makes the privacy policy screen's view and installer known to scene files.
void RegisterPrivacyPolicyScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
