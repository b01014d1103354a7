#pragma once
// Frames of a hand-driven main loop until a condition holds. A fixed number of frames is no bound
// for work on worker threads: on a loaded machine a frame takes microseconds while a query or a
// decode takes long, so the frames run out first. Between frames this blocks on the loop's mailbox
// while worker results are outstanding, and gives up after a wall-clock limit instead of a count.

#include <chrono>

#include "engine/core/MainLoop.h"

namespace testsupport {

// Far beyond any wait here, even sanitized on a loaded machine, and short enough that a test whose
// waits all run out still ends with its failures inside the test runner's time limit.
inline constexpr std::chrono::seconds kFrameWaitLimit{20};

// True when `done` held before the limit; the last frame run is the one after which it held.
template <class Done>
bool FramesUntil(engine::MainLoop& loop, Done done, double frameSeconds = 1.0 / 60.0,
                 std::chrono::steady_clock::duration limit = kFrameWaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // A timer needs frames to come due; otherwise block until a worker's result is posted, but
        // only briefly: a request polled frame by frame posts nothing.
        if (loop.OutstandingWork() > 0 && !loop.HasPendingTimers())
            loop.WaitForPosted(std::chrono::milliseconds(5));
        loop.Step(frameSeconds);
    }
    return true;
}

}  // namespace testsupport
