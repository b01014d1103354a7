#pragma once
// The privacy policy returns to the screen that opened it (the parameter of Enter), never through
// an ad.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "frame/core/ScreenViewModel.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace screens {

class PrivacyPolicyScreenViewModel final : public frame::ScreenViewModel<PrivacyPolicyScreenView> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<PrivacyPolicyScreenView>>;

    PrivacyPolicyScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                 engine::Handle<PrivacyPolicyScreenView> privacyPolicyScreenView)
        : ScreenViewModel(std::move(screenStateMachine), std::move(privacyPolicyScreenView)) {}

    void NativeExit() override { OnBackButtonClicked(); }
    void OnBackButtonClicked() { RunNewScreen(_previousScreen); }
    frame::ScreenViewModelMap PreviousScreen() const { return _previousScreen; }

protected:
    engine::Task<void> OnEnter(std::any param) override;

private:
    // Without a parameter the policy returns to the main menu: the start screen cannot be entered again.
    frame::ScreenViewModelMap _previousScreen = frame::ScreenViewModelMap::MainMenu;
};

}  // namespace screens
