#include "ui/popups/LoadingErrorPopup.h"

#include "ui/popups/WidgetField.h"

namespace ui {

void LoadingErrorPopup::Awake() {
    BindWidgetField(retryButton, gameObject(), "retryButton");
    retryButton->onClick().AddListener([self = engine::Handle<LoadingErrorPopup>(this)] {
        if (self) self->OnRetryClicked();
    });
}

void LoadingErrorPopup::RemapReferences(const engine::ReferenceRemap& remap) {
    BasePopup::RemapReferences(remap);
    remap(retryButton);
}

void LoadingErrorPopup::OnRetryClicked() {
    // Taken first: Close drops the listeners and the action with them.
    auto action = _retryAction;
    Close().Forget();
    if (action) action();
}

engine::Task<void> LoadingErrorPopup::Open(std::any param) {
    if (auto* action = std::any_cast<std::function<void()>>(&param)) _retryAction = *action;
    return BasePopup::Open(std::move(param));
}

engine::Task<void> LoadingErrorPopup::Close() {
    if (retryButton) retryButton->onClick().RemoveAllListeners();
    _retryAction = nullptr;
    return BasePopup::Close();
}

}  // namespace ui
