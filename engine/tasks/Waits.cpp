/*
 * Suspends coroutines on the main loop, for a frame or for a time on a chosen clock. Delay starts
 * a timer and registers with the token; both paths share one DelayState, and the first to reach it
 * sets finished and resumes the coroutine, so the other does nothing.
 */
#include "engine/tasks/Waits.h"

#include <memory>

#include "engine/core/MainLoop.h"

namespace engine {

void YieldFrameAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    MainLoop::Current().ResumeNextFrame(handle);
}

namespace {

// Shared by the timer and the cancellation callback; whichever comes first resumes the waiter.
struct DelayState {
    std::coroutine_handle<> handle;
    TimerId timer = 0;
    bool finished = false;
    bool cancelled = false;
};

struct DelayAwaiter {
    DelayAwaiter(MainLoop& l, double s, ClockKind c, CancellationToken t)
        : loop(l), seconds(s), clock(c), token(std::move(t)) {}
    MainLoop& loop;
    double seconds;
    ClockKind clock;
    CancellationToken token;
    // Shared because a posted cancellation can still be waiting in the loop after the timer has
    // resumed the coroutine and this awaiter is gone.
    std::shared_ptr<DelayState> state = std::make_shared<DelayState>();
    CancellationRegistration registration;

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        state->handle = handle;
        // With the clock at 10 and a delay of 2, the timer is due at 12.
        const double due = loop.ClockOf(clock).Time() + seconds;
        state->timer = loop.AddTimer(clock, due, [s = state] {
            if (s->finished) return;
            s->finished = true;
            s->handle.resume();
        });
        // The token may be cancelled on any thread; the decision is made on the main loop.
        registration = token.Register([s = state, l = &loop] {
            l->Post([s, l] {
                if (s->finished) return;
                s->finished = true;
                s->cancelled = true;
                l->CancelTimer(s->timer);
                s->handle.resume();
            });
        });
    }

    void await_resume() {
        registration.Reset();
        if (state->cancelled) throw OperationCanceled();
    }
};

}  // namespace

Task<void> Delay(double seconds, ClockKind clock, CancellationToken token) {
    // Throws inside the coroutine, so the caller receives a faulted task rather than an exception.
    token.ThrowIfCancellationRequested();
    DelayAwaiter awaiter{MainLoop::Current(), seconds, clock, token};  // named: see CompletionSource.h
    co_await awaiter;
}

}  // namespace engine
