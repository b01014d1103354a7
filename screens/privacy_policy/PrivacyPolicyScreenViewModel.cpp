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
    _privacyChoices->ShowPrivacyChoices(Handler(&PrivacyPolicyScreenViewModel::OnPrivacyChoicesClosed));
}

void PrivacyPolicyScreenViewModel::OnPrivacyChoicesClosed() {
    _choosing = false;
}

}  // namespace screens
