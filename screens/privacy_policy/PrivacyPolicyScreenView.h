#pragma once
// The privacy policy: its text is content of the view template (a scrolling column of localized
// blocks); backButton and acceptButton both leave.

#include <functional>

#include "engine/scene/Field.h"
#include "frame/ui/BaseScreenView.h"

namespace screens {

class PrivacyPolicyScreenView final : public engine::ComponentT<PrivacyPolicyScreenView, frame::BaseScreenView> {
public:
    engine::Widget<engine::Button> backButton{this, "backButton"};
    engine::Widget<engine::Button> acceptButton{this, "acceptButton"};
    // Optional: shows the ad networks' consent form again.
    engine::Widget<engine::Button> privacyChoicesButton{this, "privacyChoicesButton", engine::Optional};

    // Accepting the policy and going back do the same.
    void SetupEventListeners(const std::function<void()>& onBackButtonClicked,
                             std::function<void()> onPrivacyChoicesButtonClicked = {}) {
        RemoveEventListeners();
        Listen(backButton, onBackButtonClicked);
        Listen(acceptButton, onBackButtonClicked);
        if (onPrivacyChoicesButtonClicked) Listen(privacyChoicesButton, std::move(onPrivacyChoicesButtonClicked));
    }
};

}  // namespace screens
