/*
 * Runs one visit of a screen as a single coroutine that ends when _completionSource is set.
 * RunScreenWith sets it and then asks the state machine for the next screen, so the pending Enter
 * finishes and the machine can go on to Exit and Dispose. Enter and Exit throw without a view,
 * while Dispose accepts its absence.
 */
#include "frame/core/ScreenViewModelBase.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"

namespace frame {

ScreenViewModelBase::ScreenViewModelBase(std::shared_ptr<IScreenStateMachine> screenStateMachine,
                                         engine::Handle<BaseScreenView> screenView)
    : _screenStateMachine(std::move(screenStateMachine)), _baseView(std::move(screenView)) {
    if (!_baseView.IsSet()) throw engine::ArgumentError("A screen view-model needs its view.");
}

engine::Task<void> ScreenViewModelBase::Enter(std::any param) {
    if (!_baseView.IsSet()) throw engine::InvalidOperation("This screen has no view to enter with.");
    // The static coroutine owns a shared pointer, so the view-model outlives each suspension. The
    // view check stays outside it and throws from the call itself.
    return EnterAsync(engine::KeepAlive(*this), std::move(param));
}

engine::Task<void> ScreenViewModelBase::EnterAsync(std::shared_ptr<ScreenViewModelBase> self, std::any param) {
    // Nothing of a fresh copy is drawn before it is ready.
    self->_baseView->HideInstantly();
    engine::Task<void> entering = self->EnterWith(std::move(param));
    co_await entering;
    engine::Task<void> showing = self->_baseView->Show();
    co_await showing;
    engine::Task<bool> leaving = self->WaitForLeave();
    co_await leaving;
}

engine::Task<void> ScreenViewModelBase::EnterWith(std::any) {
    co_return;
}

engine::Task<void> ScreenViewModelBase::Exit() {
    if (!_baseView.IsSet()) throw engine::InvalidOperation("This screen has no view to exit with.");
    return _baseView->Hide();
}

void ScreenViewModelBase::Dispose() {
    _cancellation.Cancel();
    if (_baseView) _baseView->Dispose();
}

void ScreenViewModelBase::LogWrongParam(ScreenViewModelMap screen, const char* message) const {
    // The machine records the opener as previous before it calls Enter; for the first screen there
    // is none, and the text says "the start".
    const auto from = _screenStateMachine ? _screenStateMachine->PreviousMapScreen() : std::nullopt;
    engine::Log::Error(std::string(message) + " (" + (from ? ToString(*from) : "the start") + " opened " +
                       ToString(screen) + " with a parameter of another type)");
}

void ScreenViewModelBase::RunScreenWith(ScreenViewModelMap screen, std::any param) {
    (void)_leave.TryBegin();
    // The first call gets true and goes on; a second stops here before it can request another
    // screen. The result of TryBegin is ignored because BeginLeave may already have begun this
    // leave.
    if (!_completionSource.TrySetResult(true)) return;
    _screenStateMachine->RunScreen(screen, std::move(param));
}

}  // namespace frame
