#pragma once
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// Asks whether to leave while a copy is running; PlayerWantsToQuit tells the answer.
class LoadingQuitDialogPopup final : public engine::ComponentT<LoadingQuitDialogPopup, BasePopup> {
public:

    engine::Widget<engine::Button> closePageButton{this, "closePageButton"};
    engine::Widget<engine::Button> closeButton{this, "closeButton"};
    bool PlayerWantsToQuit{};

    void Awake() override;

    void IndicateClosePage();
    void OnCloseDecision(bool wasClosed);

    std::string PopupName() const override { return "LoadingQuitDialogPopup"; }
    std::optional<bool> ResultFlag() const override { return PlayerWantsToQuit; }
};

}  // namespace ui
