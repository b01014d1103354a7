#pragma once
// What every screen view-model shares: the one leave (LeaveOnce) that also ends the back key's reach,
// the leave signal and the single way out (RunNewScreen), the usual flow of Enter, Exit and Dispose
// around the screen's view, the cancellation of the screen's background work, and handlers that
// reach the view-model only while it lives. Work that outlives a call holds the view-model through
// engine::KeepAlive(*this). Screens derive from ScreenViewModel<TView, Screen> (ScreenViewModel.h).

#include <any>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/CompletionSource.h"
#include "frame/core/IScreenStateMachine.h"
#include "frame/core/IScreenViewModel.h"
#include "frame/core/LeaveOnce.h"
#include "frame/core/ScreenParam.h"
#include "frame/ui/BaseScreenView.h"

namespace frame {

class ScreenViewModelBase : public IScreenViewModel, public std::enable_shared_from_this<ScreenViewModelBase> {
public:
    // The back key reaches the screen until it begins to leave (or stops the key).
    bool CanExit() const override { return !_backKeyStopped && !_leave.Begun(); }

    // Hides the fresh view, runs the screen's own part (EnterWith: its loading and listeners), shows the
    // view, and completes when the screen has asked to leave. The view-model is kept alive until then.
    engine::Task<void> Enter(std::any param) override;
    // Plays the view's hide animation.
    engine::Task<void> Exit() override;
    // Cancels the screen's background work and destroys its view (with the view's connections).
    void Dispose() override;

protected:
    ScreenViewModelBase(std::shared_ptr<IScreenStateMachine> screenStateMachine,
                        engine::Handle<BaseScreenView> screenView);
    // For a view-model that runs its own Enter, Exit and Dispose without a screen view.
    explicit ScreenViewModelBase(std::shared_ptr<IScreenStateMachine> screenStateMachine)
        : _screenStateMachine(std::move(screenStateMachine)) {}

    // The screen's part of Enter, between hiding and showing the view. ScreenViewModel reads the
    // parameter here and calls the screen's typed OnEnter. The default does nothing.
    virtual engine::Task<void> EnterWith(std::any param);

    // Sets the leave signal and asks for the next screen. Only the first call leaves: a second one
    // (a double tap while the screen is already leaving) does nothing, so the user is never carried on
    // to a screen they did not choose. Every call ends the back key's reach.
    //
    // Where the next screen is known here, name it as the template argument: its parameter type is
    // then checked as this compiles. The plain form is for a screen known only as the app runs (the
    // way back to the screen that opened this one), and passes no parameter.
    template <ScreenViewModelMap S>
        requires(!TakesParam<S>)
    void RunNewScreen() {
        RunScreenWith(S, std::any());
    }
    template <ScreenViewModelMap S>
        requires TakesParam<S>
    void RunNewScreen(ScreenParamType<S> param) {
        RunScreenWith(S, std::any(std::move(param)));
    }
    void RunNewScreen(ScreenViewModelMap screen) { RunScreenWith(screen, std::any()); }

    // The one error of a parameter of another type than the screen declares: the screen's own message,
    // the screen that asked for this one, and this one.
    void LogWrongParam(ScreenViewModelMap screen, const char* message) const;

    // Starts the screen's one leave (an interstitial, a dialog, then RunNewScreen): true for the first
    // call only, false while a leave runs or after it. The back key no longer reaches the screen.
    [[nodiscard]] bool BeginLeave() { return _leave.TryBegin(); }
    // A begun leave that will not happen (the user chose to stay): the screen may leave again.
    void CallOffLeave() {
        if (!IsLeaving()) _leave.CallOff();
    }
    // A leave has begun (and was not called off); it may still wait for its ad or dialog.
    bool LeaveBegun() const { return _leave.Begun(); }
    // The back key no longer reaches the screen for the rest of its visit, even when a leave it began
    // is called off (a screen that ignores the key, or one whose key press asked a question).
    void StopBackKey() { _backKeyStopped = true; }

    // Completes when RunNewScreen has set the leave signal.
    engine::Task<bool> WaitForLeave() const { return _completionSource.GetTask(); }
    bool IsLeaving() const { return _completionSource.IsCompleted(); }

    // Cancelled by Dispose: background work of the screen (fills, image loads) takes it, so that late
    // results of a left screen are dropped.
    engine::CancellationToken Token() const { return _cancellation.Token(); }

    // A handler for the view-model's own parts (its view, its search) that calls the member while the
    // view-model lives and does nothing after; it does not keep the view-model alive, since what holds
    // it belongs to the view-model. Asked before the view-model is shared (in its constructor), it
    // throws: the handler would never run.
    template <class Self, class... Args>
    std::function<void(Args...)> Handler(void (Self::*method)(Args...)) {
        std::weak_ptr<ScreenViewModelBase> weak = engine::KeepAlive(static_cast<ScreenViewModelBase&>(*this));
        return [weak, method](Args... args) {
            if (auto self = weak.lock()) (static_cast<Self*>(self.get())->*method)(args...);
        };
    }

    std::shared_ptr<IScreenStateMachine> _screenStateMachine;
    engine::CompletionSource<bool> _completionSource;

private:
    void RunScreenWith(ScreenViewModelMap screen, std::any param);
    static engine::Task<void> EnterAsync(std::shared_ptr<ScreenViewModelBase> self, std::any param);

    engine::Handle<BaseScreenView> _baseView;
    LeaveOnce _leave;
    bool _backKeyStopped = false;
    engine::CancellationTokenSource _cancellation;
};

}  // namespace frame
