#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"

#include "engine/core/Log.h"

namespace screens {

engine::Task<void> PrivacyPolicyScreenViewModel::OnEnter(std::any param) {
    if (const auto* previous = std::any_cast<frame::ScreenViewModelMap>(&param))
        _previousScreen = *previous;
    else
        engine::Log::Error("Param is not PreviousScreen");
    view().SetupEventListeners(Handler(&PrivacyPolicyScreenViewModel::OnBackButtonClicked));
    co_return;
}

}  // namespace screens
