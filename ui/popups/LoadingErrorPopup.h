#pragma once
#include <functional>

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// Tells that loading failed; its retry button closes it (the waiting screen then retries).
class LoadingErrorPopup final : public engine::ComponentT<LoadingErrorPopup, BasePopup> {
public:
    engine::Widget<engine::Button> retryButton{this, "retryButton"};
    // The general message; a known cause of the failure (a full disk) replaces it.
    engine::Widget<engine::LocalizedText> message{this, "Message", engine::Optional};

    void Awake() override;

    // A parameterless action (std::function<void()>) as param also runs on retry, after the close
    // has started; a LocalizedStringReference as param names the cause in the message.
    engine::Task<void> Open(std::any param) override;
    // Stops listening to the retry button, then closes.
    engine::Task<void> Close() override;

    std::string PopupName() const override { return "LoadingErrorPopup"; }

private:
    void OnRetryClicked();

    std::function<void()> _retryAction{};
};

}  // namespace ui
