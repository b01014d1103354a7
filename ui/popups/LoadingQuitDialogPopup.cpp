#include "ui/popups/LoadingQuitDialogPopup.h"

#include "ui/popups/WidgetField.h"

namespace ui {

void LoadingQuitDialogPopup::Awake() {
    BindWidgetField(closePageButton, gameObject(), "closePageButton");
    BindWidgetField(closeButton, gameObject(), "closeButton");
    const engine::Handle<LoadingQuitDialogPopup> self(this);
    closePageButton->onClick().AddListener([self] {
        if (self) self->IndicateClosePage();
    });
    closeButton->onClick().AddListener([self] {
        if (self) self->Close().Forget();
    });
}

void LoadingQuitDialogPopup::RemapReferences(const engine::ReferenceRemap& remap) {
    BasePopup::RemapReferences(remap);
    remap(closePageButton);
    remap(closeButton);
}

void LoadingQuitDialogPopup::IndicateClosePage() {
    if (IsClosing()) return;  // the answer is given once
    PlayerWantsToQuit = true;
    Close().Forget();
}

void LoadingQuitDialogPopup::OnCloseDecision(bool wasClosed) {
    if (IsClosing()) return;
    PlayerWantsToQuit = wasClosed;
    Close().Forget();
}

}  // namespace ui
