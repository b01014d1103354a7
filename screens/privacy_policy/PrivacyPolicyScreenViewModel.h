#pragma once
// The privacy policy returns to the screen that opened it (the parameter of Enter), never through
// an ad.

#include <any>
#include <memory>

#include "ads/contracts/IPrivacyChoices.h"
#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/privacy_policy/PrivacyPolicyParam.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace screens {

class PrivacyPolicyScreenViewModel final
    : public frame::ScreenViewModel<PrivacyPolicyScreenView, frame::ScreenViewModelMap::PrivacyPolicy> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<PrivacyPolicyScreenView>, std::shared_ptr<ads::IPrivacyChoices>>;

    PrivacyPolicyScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                 engine::Handle<PrivacyPolicyScreenView> privacyPolicyScreenView,
                                 std::shared_ptr<ads::IPrivacyChoices> privacyChoices = nullptr)
        : ScreenViewModel(std::move(screenStateMachine), std::move(privacyPolicyScreenView)),
          _privacyChoices(std::move(privacyChoices)) {}

    void NativeExit() override { OnBackButtonClicked(); }
    void OnBackButtonClicked() { RunNewScreen(_previousScreen); }
    // The consent form again; the screen stays.
    void OnPrivacyChoicesButtonClicked();
    void OnPrivacyChoicesClosed();
    frame::ScreenViewModelMap PreviousScreen() const { return _previousScreen; }

protected:
    engine::Task<void> OnEnter(std::optional<frame::ScreenViewModelMap> previousScreen) override;

private:
    std::shared_ptr<ads::IPrivacyChoices> _privacyChoices;
    bool _choosing = false;
    // Without a parameter the policy returns to the main menu: the start screen cannot be entered again.
    frame::ScreenViewModelMap _previousScreen = frame::ScreenViewModelMap::MainMenu;
};

}  // namespace screens
