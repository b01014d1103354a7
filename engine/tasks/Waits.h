#pragma once
// Waits on the main loop: one frame, or a time on the game clock (scaled) or the real clock.

#include <coroutine>

#include "engine/core/Clock.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

// co_await YieldFrame(): resumes in the continuations phase of the next frame.
struct YieldFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
inline YieldFrameAwaiter YieldFrame() {
    return {};
}

// Completes once the clock has advanced by the given seconds; cancellation ends it with OperationCanceled.
Task<void> Delay(double seconds, ClockKind clock = ClockKind::Game, CancellationToken token = {});

}  // namespace engine
