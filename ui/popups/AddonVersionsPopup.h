#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

namespace ui {

// The game versions an add-on supports, one per line.
class AddonVersionsPopup final : public engine::ComponentT<AddonVersionsPopup, BasePopup> {
public:
    AddonVersionsPopup() = default;
    AddonVersionsPopup(const AddonVersionsPopup& other)
        : engine::ComponentT<AddonVersionsPopup, BasePopup>(other),
          versionsText(other.versionsText),
          closeButton(other.closeButton) {}

    engine::Handle<engine::Text> versionsText;
    engine::Handle<engine::Button> closeButton;

    void Awake() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

    // A text param ("1.19 1.20") is shown with each space-separated version on its own line; any
    // other param leaves the template's text.
    engine::Task<void> Open(std::any param) override;

    std::string PopupName() const override { return "AddonVersionsPopup"; }
};

}  // namespace ui
