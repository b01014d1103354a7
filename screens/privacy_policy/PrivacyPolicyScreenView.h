#pragma once
// The privacy policy: its text is content of the view template (a scrolling column of localized
// blocks); backButton and acceptButton both leave.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "frame/ui/BaseScreenView.h"

namespace screens {

class PrivacyPolicyScreenView final : public engine::ComponentT<PrivacyPolicyScreenView, frame::BaseScreenView> {
public:
    PrivacyPolicyScreenView() = default;
    PrivacyPolicyScreenView(const PrivacyPolicyScreenView& other);

    // Found by name when unset.
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::Button> acceptButton;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // Accepting the policy and going back do the same.
    void SetupEventListeners(std::function<void()> onBackButtonClicked);
    void RemoveEventListeners();
    void Dispose() override;

private:
    struct Listener {
        engine::Handle<engine::Button> button;
        engine::SubscriptionId id = 0;
    };
    std::vector<Listener> _listeners;
};

}  // namespace screens
