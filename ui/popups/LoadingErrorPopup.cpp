/*
 * Ties the retry button to closing the popup plus an optional action. The type held by Open's
 * parameter decides whether it is that action or the message's text, and Close drops the listener
 * and the action together, so a second tap does nothing.
 */
#include "ui/popups/LoadingErrorPopup.h"

#include "engine/scene/KeepAlive.h"


namespace ui {

void LoadingErrorPopup::Awake() {
    Listen(retryButton, [self = engine::KeepAlive(*this)] {
        if (self) self->OnRetryClicked();
    });
}

void LoadingErrorPopup::OnRetryClicked() {
    // Taken first: Close drops the listeners and the action with them.
    std::function<void()> action = _retryAction;
    Close().Forget();
    // Runs while the hide animation may still be playing, so the opener's answer can arrive after
    // the action.
    if (action) action();
}

engine::Task<void> LoadingErrorPopup::Open(std::any param) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an empty
    // parameter passes both tests. The type must match exactly: a bare lambda in the any is not
    // found, it has to be wrapped in std::function<void()> first.
    if (auto* action = std::any_cast<std::function<void()>>(&param)) _retryAction = *action;
    if (auto* cause = std::any_cast<engine::LocalizedStringReference>(&param); cause && !cause->IsEmpty())
        if (message) message->SetReference(*cause);
    return BasePopup::Open(std::move(param));
}

engine::Task<void> LoadingErrorPopup::Close() {
    StopListening();
    _retryAction = nullptr;
    return BasePopup::Close();
}

}  // namespace ui
