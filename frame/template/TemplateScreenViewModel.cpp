/*
 * Drives one visit to the template screen: Enter prepares and shows the view, then stays suspended
 * in WaitForLeave, so its task ends when the visit does.
 */
#include "frame/template/TemplateScreenViewModel.h"

#include "engine/core/Errors.h"

namespace frame {

TemplateScreenViewModel::TemplateScreenViewModel(std::shared_ptr<IScreenStateMachine> screenStateMachine,
                                                 std::shared_ptr<TemplateScreenModel> model,
                                                 engine::Handle<TemplateScreenView> view)
    : ScreenViewModelBase(std::move(screenStateMachine)),
      _templateScreenViewModel(std::move(model)),
      _templateScreenView(std::move(view)) {}

engine::Task<void> TemplateScreenViewModel::Enter(std::any) {
    // The coroutine owns the view-model through self, so it cannot be destroyed while suspended.
    return EnterAsync(shared_from_this());
}

engine::Task<void> TemplateScreenViewModel::EnterAsync(std::shared_ptr<TemplateScreenViewModel> self) {
    // The view is inactive while its listeners are connected; Show activates it again.
    self->_templateScreenView->HideInstantly();
    self->_templateScreenView->SetupEventListeners();
    co_await self->_templateScreenView->Show();
    co_await self->WaitForLeave();
}

engine::Task<void> TemplateScreenViewModel::Exit() {
    return _templateScreenView->Hide();
}

void TemplateScreenViewModel::NativeExit() {
    throw engine::NotImplemented();
}

void TemplateScreenViewModel::Dispose() {
    // The view may already be gone, for instance with its scene, so the handle is tested first.
    if (_templateScreenView) _templateScreenView->Dispose();
}

}  // namespace frame
