/*
 * Counts free permits and queues suspended coroutines when there are none; Release serves that
 * queue before it raises the count.
 */
#include "engine/tasks/AsyncSemaphore.h"

#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"

namespace engine {

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : _count(initialCount), _max(maxCount) {
    if (initialCount < 0 || maxCount <= 0 || initialCount > maxCount)
        throw ArgumentError("The semaphore's counts are out of range.");
}

Task<void> AsyncSemaphore::WaitAsync() {
    if (_count > 0) {
        --_count;
        co_return;
    }
    co_await Awaiter{*this};
}

Task<AsyncSemaphore::Permit> AsyncSemaphore::Acquire() {
    Task<void> waiting = WaitAsync();
    co_await waiting;
    co_return Permit(*this);
}

void AsyncSemaphore::Release() {
    // The count stays unchanged when a waiter exists: at count 0, Release leaves 0 and the waiter
    // owns the permit, so a newcomer cannot take it before the waiter resumes.
    if (!_waiters.empty()) {
        auto next = _waiters.front();
        _waiters.pop_front();
        MainLoop::Current().Post([next] { next.resume(); });
        return;
    }
    if (_count >= _max)
        throw InvalidOperation("The semaphore has already been released to its maximum count.");
    ++_count;
}

}  // namespace engine
