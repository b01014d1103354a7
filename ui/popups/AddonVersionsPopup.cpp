#include "ui/popups/AddonVersionsPopup.h"

#include <algorithm>
#include <string>

#include "ui/popups/WidgetField.h"

namespace ui {

void AddonVersionsPopup::Awake() {
    BindWidgetField(versionsText, gameObject(), "versionsText");
    BindWidgetField(closeButton, gameObject(), "closeButton");
    closeButton->onClick().AddListener([self = engine::Handle<AddonVersionsPopup>(this)] {
        if (self) self->Close().Forget();
    });
}

void AddonVersionsPopup::RemapReferences(const engine::ReferenceRemap& remap) {
    BasePopup::RemapReferences(remap);
    remap(versionsText);
    remap(closeButton);
}

engine::Task<void> AddonVersionsPopup::Open(std::any param) {
    if (const auto* versions = std::any_cast<std::string>(&param)) {
        std::string lines = *versions;
        std::replace(lines.begin(), lines.end(), ' ', '\n');
        versionsText->SetText(lines);
    }
    return BasePopup::Open(std::move(param));
}

}  // namespace ui
