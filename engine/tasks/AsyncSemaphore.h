#pragma once
// An asynchronous semaphore: waiters are served first in, first out, on the main loop.

#include <coroutine>
#include <deque>
#include <utility>

#include "engine/tasks/Task.h"

namespace engine {

class AsyncSemaphore {
public:
    // One permit taken from the semaphore; it is given back when the permit is destroyed, so every way
    // out of the scope that holds it (return, error, a coroutine destroyed while suspended) releases.
    class [[nodiscard]] Permit {
    public:
        Permit() = default;
        explicit Permit(AsyncSemaphore& semaphore) : _semaphore(&semaphore) {}
        Permit(const Permit&) = delete;
        Permit& operator=(const Permit&) = delete;
        Permit(Permit&& other) noexcept : _semaphore(std::exchange(other._semaphore, nullptr)) {}
        Permit& operator=(Permit&& other) noexcept {
            if (this != &other) {
                Release();
                _semaphore = std::exchange(other._semaphore, nullptr);
            }
            return *this;
        }
        ~Permit() { Release(); }

        // Gives the permit back now; later calls do nothing.
        void Release() {
            if (AsyncSemaphore* semaphore = std::exchange(_semaphore, nullptr)) semaphore->Release();
        }
        bool IsHeld() const { return _semaphore != nullptr; }

    private:
        AsyncSemaphore* _semaphore = nullptr;
    };

    AsyncSemaphore(int initialCount, int maxCount);

    // Waits for a permit, like WaitAsync, and hands it over as an object that releases itself. The
    // semaphore must outlive the permit.
    Task<Permit> Acquire();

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
