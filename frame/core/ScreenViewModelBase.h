#pragma once
// What every screen view-model shares: the back-key flag, the one-shot leave signal and the single
// way out, RunNewScreen.

#include <any>
#include <memory>

#include "engine/tasks/CompletionSource.h"
#include "frame/core/IScreenStateMachine.h"
#include "frame/core/IScreenViewModel.h"

namespace frame {

class ScreenViewModelBase : public IScreenViewModel {
public:
    bool CanExit() const override { return _canExit; }

protected:
    explicit ScreenViewModelBase(std::shared_ptr<IScreenStateMachine> screenStateMachine)
        : _screenStateMachine(std::move(screenStateMachine)) {}

    // Sets the leave signal and asks for the next screen. Only the first call leaves: a second one
    // (a double tap while the screen is already leaving) does nothing, so the user is never carried on
    // to a screen they did not choose. Every call ends the back key's reach.
    void RunNewScreen(ScreenViewModelMap screen, std::any param = {}) {
        _canExit = false;
        if (!_completionSource.TrySetResult(true)) return;
        _screenStateMachine->RunScreen(screen, std::move(param));
    }

    // Completes when RunNewScreen has set the leave signal.
    engine::Task<bool> WaitForLeave() const { return _completionSource.GetTask(); }
    bool IsLeaving() const { return _completionSource.IsCompleted(); }

    std::shared_ptr<IScreenStateMachine> _screenStateMachine;
    engine::CompletionSource<bool> _completionSource;
    bool _canExit = true;
};

}  // namespace frame
