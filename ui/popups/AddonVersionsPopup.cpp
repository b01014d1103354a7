/*
 * Fills in the version list before the base popup opens, and closes from its button.
 */
#include "ui/popups/AddonVersionsPopup.h"

#include "engine/scene/KeepAlive.h"

#include <algorithm>
#include <string>


namespace ui {

void AddonVersionsPopup::Awake() {
    Listen(closeButton, [self = engine::KeepAlive(*this)] {
        if (self) self->Close().Forget();
    });
}

engine::Task<void> AddonVersionsPopup::Open(std::any param) {
    // Matches a std::string exactly; a string literal, held as const char*, leaves the text
    // unchanged.
    if (const auto* versions = std::any_cast<std::string>(&param)) {
        std::string lines = *versions;
        std::replace(lines.begin(), lines.end(), ' ', '\n');
        versionsText->SetText(lines);
    }
    return BasePopup::Open(std::move(param));
}

}  // namespace ui
