#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"

#include "engine/core/Log.h"

namespace screens {

engine::Task<void> PrivacyPolicyScreenViewModel::OnEnter(std::optional<frame::ScreenViewModelMap> previousScreen) {
    // Of another type (logged), the parameter leaves the way back as it was.
    if (previousScreen) _previousScreen = *previousScreen;
    view().SetupEventListeners(Handler(&PrivacyPolicyScreenViewModel::OnBackButtonClicked),
                               _privacyChoices ? Handler(&PrivacyPolicyScreenViewModel::OnPrivacyChoicesButtonClicked)
                                               : std::function<void()>());
    co_return;
}

void PrivacyPolicyScreenViewModel::OnPrivacyChoicesButtonClicked() {
    // One form at a time: a second tap while it is up does nothing.
    if (!_privacyChoices || _choosing || IsLeaving()) return;
    _choosing = true;
    std::weak_ptr<ScreenViewModelBase> weak = weak_from_this();
    _privacyChoices->ShowPrivacyChoices([weak] {
        if (auto self = weak.lock()) static_cast<PrivacyPolicyScreenViewModel&>(*self)._choosing = false;
    });
}

}  // namespace screens
