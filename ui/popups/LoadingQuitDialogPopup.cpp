/*
 * Records the user's answer in PlayerWantsToQuit, then closes. The order matters, because closing
 * reads the flag through ResultFlag for the event log.
 */
#include "ui/popups/LoadingQuitDialogPopup.h"


namespace ui {

void LoadingQuitDialogPopup::Awake() {
    const engine::Handle<LoadingQuitDialogPopup> self(this);
    Listen(closePageButton, [self] {
        if (self) self->IndicateClosePage();
    });
    // Leaves the flag untouched, so this button never asks to quit.
    Listen(closeButton, [self] {
        if (self) self->Close().Forget();
    });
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
