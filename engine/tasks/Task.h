#pragma once
// Task<T>: a coroutine that starts at once (it runs synchronously up to its first suspension), can be
// awaited once, and ends with a result or an error. Coroutine bodies run on the main thread; work for
// other threads goes through TaskPool::Run, whose result comes back on the main loop.
//
// A task that is dropped before it finishes keeps running and frees itself at the end; an error it
// ends with then goes to the log as an unobserved task error (that is what Forget() does on purpose).

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool done = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            TaskPromiseBase& p = self.promise();
            p.done = true;
            if (p.detached) {
                if (p.error) Log::UnobservedTaskError(p.error);
                self.destroy();
                return std::noop_coroutine();
            }
            if (p.continuation) return p.continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool IsCompleted() const { return _handle && _handle.promise().done; }
    bool IsFaulted() const { return IsCompleted() && _handle.promise().error; }
    bool IsCanceled() const { return IsFaulted() && ErrorIs<OperationCanceled>(); }

    // The error of a finished task (marks it observed), or null.
    std::exception_ptr Error() const {
        if (!IsCompleted()) return nullptr;
        _handle.promise().observed = true;
        return _handle.promise().error;
    }

    template <class E>
    bool ErrorIs() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(_handle.promise().error);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // The result of a finished task; rethrows its error. Throws InvalidOperation while it runs.
    decltype(auto) Result() {
        if (!IsCompleted()) throw InvalidOperation("The task has not completed.");
        auto& p = _handle.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return (*p.value);
    }

    // Lets the task run to its end on its own; an error it ends with goes to the log.
    void Forget() && {
        if (!_handle) return;
        auto handle = std::exchange(_handle, {});
        if (handle.promise().done) {
            if (handle.promise().error && !handle.promise().observed)
                Log::UnobservedTaskError(handle.promise().error);
            handle.destroy();
        } else {
            handle.promise().detached = true;
        }
    }

    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle handle;
            bool await_ready() const noexcept { return !handle || handle.promise().done; }
            void await_suspend(std::coroutine_handle<> awaiting) noexcept {
                handle.promise().continuation = awaiting;
            }
            T await_resume() {
                if (!handle) throw InvalidOperation("Awaited an empty task.");
                auto& p = handle.promise();
                p.observed = true;
                if (p.error) std::rethrow_exception(p.error);
                if constexpr (!std::is_void_v<T>) return std::move(*p.value);
            }
        };
        return Awaiter{_handle};
    }
    auto operator co_await() & noexcept { return std::move(*this).operator co_await(); }

private:
    void Release() {
        if (!_handle) return;
        auto handle = std::exchange(_handle, {});
        if (!handle.promise().done) {
            handle.promise().detached = true;  // still running: it frees itself when it ends
            return;
        }
        if (handle.promise().error && !handle.promise().observed)
            Log::UnobservedTaskError(handle.promise().error);
        handle.destroy();
    }

    Handle _handle;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// A task that has already completed.
inline Task<void> CompletedTask() {
    co_return;
}

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace engine
