#include "screens/instructions/InstructionScreenViewModel.h"

namespace screens {

InstructionScreenViewModel::InstructionScreenViewModel(
    std::shared_ptr<frame::IScreenStateMachine> screenStateMachine,
    engine::Handle<InstructionScreenView> instructionScreenView, std::shared_ptr<ui::IAdsFacade> ads)
    : ScreenViewModelBase(std::move(screenStateMachine)),
      _instructionScreenView(std::move(instructionScreenView)),
      _back(std::move(ads)) {}

engine::Task<void> InstructionScreenViewModel::Enter(std::any) {
    return EnterAsync(shared_from_this());
}

engine::Task<void> InstructionScreenViewModel::EnterAsync(std::shared_ptr<InstructionScreenViewModel> self) {
    auto& view = *self->_instructionScreenView;
    view.HideInstantly();
    const std::weak_ptr<InstructionScreenViewModel> weak = self;
    view.SetupEventListeners([weak] {
        if (auto vm = weak.lock()) vm->OnBackButtonClicked();
    });
    co_await view.Show();
    co_await self->WaitForLeave();
}

void InstructionScreenViewModel::OnBackButtonClicked() {
    if (IsLeaving()) return;
    _canExit = false;
    _back.Request([self = shared_from_this()] { self->RunNewScreen(frame::ScreenViewModelMap::MainMenu); });
}

void InstructionScreenViewModel::NativeExit() {
    _canExit = false;
    OnBackButtonClicked();
}

engine::Task<void> InstructionScreenViewModel::Exit() {
    return _instructionScreenView->Hide();
}

void InstructionScreenViewModel::Dispose() {
    if (_instructionScreenView) _instructionScreenView->Dispose();
}

}  // namespace screens
