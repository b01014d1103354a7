#pragma once
// Drives a main loop by hand until a task ends: frames of a fixed length, and a blocking wait (no
// spinning) while only worker-thread results are outstanding. For tests and command-line tools.

#include <chrono>

#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/Task.h"

namespace engine {

// Runs frames until the predicate holds; throws InvalidOperation if nothing is left that could make it hold.
template <class Predicate>
void RunUntil(MainLoop& loop, Predicate done, double frameSeconds = 1.0 / 60.0, long maxFrames = 10'000'000) {
    for (long i = 0; !done(); ++i) {
        if (i >= maxFrames) throw InvalidOperation("The loop ran out of frames before the condition held.");
        if (!loop.HasPendingWork())
            throw InvalidOperation("Nothing is pending that could complete the wait.");
        if (loop.OutstandingWork() > 0 && !loop.HasPendingTimers())
            loop.WaitForPosted(std::chrono::milliseconds(200));
        loop.Step(frameSeconds);
    }
}

template <class T>
decltype(auto) RunUntilComplete(MainLoop& loop, Task<T>& task, double frameSeconds = 1.0 / 60.0) {
    RunUntil(
        loop, [&] { return task.IsCompleted(); }, frameSeconds);
    return task.Result();
}

}  // namespace engine
