#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// The game versions an add-on supports, one per line.
class AddonVersionsPopup final : public engine::ComponentT<AddonVersionsPopup, BasePopup> {
public:

    engine::Widget<engine::Text> versionsText{this, "versionsText"};
    engine::Widget<engine::Button> closeButton{this, "closeButton"};

    void Awake() override;

    // A text param ("1.19 1.20") is shown with each space-separated version on its own line; any
    // other param leaves the template's text.
    engine::Task<void> Open(std::any param) override;

    std::string PopupName() const override { return "AddonVersionsPopup"; }
};

}  // namespace ui
