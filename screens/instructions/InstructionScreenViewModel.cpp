#include "screens/instructions/InstructionScreenViewModel.h"

namespace screens {

engine::Task<void> InstructionScreenViewModel::OnEnter() {
    view().SetupEventListeners(Handler(&InstructionScreenViewModel::OnBackButtonClicked));
    co_return;
}

void InstructionScreenViewModel::OnBackButtonClicked() {
    if (IsLeaving()) return;
    _canExit = false;
    _back.Request([self = SharedSelf<InstructionScreenViewModel>()] {
        self->RunNewScreen<frame::ScreenViewModelMap::MainMenu>();
    });
}

void InstructionScreenViewModel::NativeExit() {
    _canExit = false;
    OnBackButtonClicked();
}

}  // namespace screens
