#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"

#include "engine/core/Log.h"

namespace screens {

PrivacyPolicyScreenViewModel::PrivacyPolicyScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    engine::Handle<PrivacyPolicyScreenView> privacyPolicyScreenView)
    : ScreenViewModelBase(std::move(screenStateMachine)),
      _privacyPolicyScreenView(std::move(privacyPolicyScreenView)) {}

engine::Task<void> PrivacyPolicyScreenViewModel::Enter(std::any param) {
    return EnterAsync(shared_from_this(), std::move(param));
}

engine::Task<void> PrivacyPolicyScreenViewModel::EnterAsync(std::shared_ptr<PrivacyPolicyScreenViewModel> self,
                                                            std::any param) {
    if (const auto* previous = std::any_cast<frame::ScreenViewModelMap>(&param))
        self->_previousScreen = *previous;
    else
        engine::Log::Error("Param is not PreviousScreen");
    auto& view = *self->_privacyPolicyScreenView;
    view.HideInstantly();
    const std::weak_ptr<PrivacyPolicyScreenViewModel> weak = self;
    view.SetupEventListeners([weak] {
        if (auto vm = weak.lock()) vm->OnBackButtonClicked();
    });
    co_await view.Show();
    co_await self->WaitForLeave();
}

void PrivacyPolicyScreenViewModel::OnBackButtonClicked() {
    RunNewScreen(_previousScreen);
}

engine::Task<void> PrivacyPolicyScreenViewModel::Exit() {
    return _privacyPolicyScreenView->Hide();
}

void PrivacyPolicyScreenViewModel::Dispose() {
    if (_privacyPolicyScreenView) _privacyPolicyScreenView->Dispose();
}

}  // namespace screens
