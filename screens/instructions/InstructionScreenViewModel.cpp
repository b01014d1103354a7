/*
 * Wires the back button on entry and sends button and back key through one exit.
 */
#include "screens/instructions/InstructionScreenViewModel.h"

#include "engine/scene/KeepAlive.h"

namespace screens {

engine::Task<void> InstructionScreenViewModel::OnEnter() {
    view().SetupEventListeners(Handler(&InstructionScreenViewModel::OnBackButtonClicked));
    co_return;
}

void InstructionScreenViewModel::OnBackButtonClicked() {
    if (!BeginLeave()) return;
    // The callback owns a shared pointer, so the view model outlives the wait for the ad.
    _back.Request([self = engine::KeepAlive(*this)] {
        self->RunNewScreen<frame::ScreenViewModelMap::MainMenu>();
    });
}

void InstructionScreenViewModel::NativeExit() {
    OnBackButtonClicked();
}

}  // namespace screens
