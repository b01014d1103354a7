#pragma once
// An asynchronous semaphore: waiters are served first in, first out, on the main loop.

#include <coroutine>
#include <deque>

#include "engine/tasks/Task.h"

namespace engine {

class AsyncSemaphore {
public:
    AsyncSemaphore(int initialCount, int maxCount);

    // Completes at once when a permit is free, otherwise when Release hands one over.
    Task<void> WaitAsync();
    // Hands the permit to the first waiter (it resumes in the next continuations phase) or frees it.
    // Throws InvalidOperation when that would exceed the maximum count.
    void Release();

    int CurrentCount() const { return _count; }
    int MaxCount() const { return _max; }
    int WaitingCount() const { return static_cast<int>(_waiters.size()); }

private:
    struct Awaiter {
        AsyncSemaphore& semaphore;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { semaphore._waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

    int _count;
    int _max;
    std::deque<std::coroutine_handle<>> _waiters;
};

}  // namespace engine
