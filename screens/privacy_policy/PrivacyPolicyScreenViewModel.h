#pragma once
// The privacy policy returns to the screen that opened it (the parameter of Enter), never through
// an ad.

#include <any>
#include <memory>

#include "engine/di/Dependencies.h"
#include "engine/scene/Handle.h"
#include "frame/core/ScreenViewModelBase.h"
#include "screens/privacy_policy/PrivacyPolicyScreenView.h"

namespace screens {

class PrivacyPolicyScreenViewModel final : public frame::ScreenViewModelBase,
                                           public std::enable_shared_from_this<PrivacyPolicyScreenViewModel> {
public:
    using Inject = engine::Dependencies<std::shared_ptr<frame::IScreenStateMachine>,
                                        engine::Handle<PrivacyPolicyScreenView>>;

    PrivacyPolicyScreenViewModel(std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
                                 engine::Handle<PrivacyPolicyScreenView> privacyPolicyScreenView);

    engine::Task<void> Enter(std::any param) override;
    engine::Task<void> Exit() override;
    void NativeExit() override { OnBackButtonClicked(); }
    void Dispose() override;

    void OnBackButtonClicked();
    frame::ScreenViewModelMap PreviousScreen() const { return _previousScreen; }

private:
    static engine::Task<void> EnterAsync(std::shared_ptr<PrivacyPolicyScreenViewModel> self, std::any param);

    engine::Handle<PrivacyPolicyScreenView> _privacyPolicyScreenView;
    // Without a parameter the policy returns to the main menu: the start screen cannot be entered again.
    frame::ScreenViewModelMap _previousScreen = frame::ScreenViewModelMap::MainMenu;
};

}  // namespace screens
