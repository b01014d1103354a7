#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// Tells that loading failed; its retry button closes it (the waiting screen then retries).
class LoadingErrorPopup final : public engine::ComponentT<LoadingErrorPopup, BasePopup> {
public:
    LoadingErrorPopup() = default;
    LoadingErrorPopup(const LoadingErrorPopup& other)
        : engine::ComponentT<LoadingErrorPopup, BasePopup>(other), retryButton(other.retryButton) {}

    engine::Handle<engine::Button> retryButton;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // A parameterless action (std::function<void()>) as param also runs on retry, after the close
    // has started.
    engine::Task<void> Open(std::any param) override;
    // Drops the retry button's listeners, then closes.
    engine::Task<void> Close() override;

    std::string PopupName() const override { return "LoadingErrorPopup"; }

private:
    void OnRetryClicked();

    std::function<void()> _retryAction;
};

}  // namespace ui
