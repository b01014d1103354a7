#pragma once
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// Asks whether to leave while a copy is running; PlayerWantsToQuit tells the answer.
class LoadingQuitDialogPopup final : public engine::ComponentT<LoadingQuitDialogPopup, BasePopup> {
public:
    LoadingQuitDialogPopup() = default;
    LoadingQuitDialogPopup(const LoadingQuitDialogPopup& other)
        : engine::ComponentT<LoadingQuitDialogPopup, BasePopup>(other),
          closePageButton(other.closePageButton),
          closeButton(other.closeButton) {}

    engine::Handle<engine::Button> closePageButton;
    engine::Handle<engine::Button> closeButton;
    bool PlayerWantsToQuit = false;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    void IndicateClosePage();
    void OnCloseDecision(bool wasClosed);

    std::string PopupName() const override { return "LoadingQuitDialogPopup"; }
    std::optional<bool> ResultFlag() const override { return PlayerWantsToQuit; }
};

}  // namespace ui
