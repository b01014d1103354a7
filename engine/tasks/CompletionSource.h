#pragma once
// A one-shot completion: the first TrySet* decides the outcome, later ones are ignored.
// Any number of tasks may wait for it; they resume on the main loop in the next continuations phase,
// so whoever sets it is never re-entered by the waiters.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {
template <class T>
struct CompletionState {
    bool set = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    bool Finish() {
        if (set) return false;
        set = true;
        auto waiters_ = std::move(waiters);
        waiters.clear();
        for (auto h : waiters_) MainLoop::Current().Post([h] { h.resume(); });
        return true;
    }
};

template <class T>
struct CompletionAwaiter {
    std::shared_ptr<CompletionState<T>> state;
    bool await_ready() const noexcept { return state->set; }
    void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
    T await_resume() {
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *state->value;
    }
};
}  // namespace detail

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::CompletionState<T>>()) {}

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (_state->set) return false;
        _state->value.emplace(std::move(value));
        return _state->Finish();
    }

    bool TrySetResult() requires std::is_void_v<T> { return _state->Finish(); }

    bool TrySetException(std::exception_ptr error) {
        if (_state->set) return false;
        _state->error = std::move(error);
        return _state->Finish();
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    bool IsCompleted() const { return _state->set; }

    // A new task that completes with the source; call as often as needed.
    Task<T> GetTask() const { return Wait(_state); }

private:
    static Task<T> Wait(std::shared_ptr<detail::CompletionState<T>> state) {
        // A named awaiter: g++ 12 destroys non-trivial temporary awaiters twice in some co_await forms.
        detail::CompletionAwaiter<T> awaiter{std::move(state)};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            co_return co_await awaiter;
        }
    }

    std::shared_ptr<detail::CompletionState<T>> _state;
};

}  // namespace engine
