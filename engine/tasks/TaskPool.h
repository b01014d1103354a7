#pragma once
// Worker threads for blocking work (database queries, file copies). Run(fn) calls fn on a worker;
// the returned task completes on the main loop, so the code after co_await may touch widgets.
//
// g++ 12: a lambda with non-trivial captures built inside the co_await expression
// (`co_await TaskPool::Run([self] {...})`) is destroyed twice. Name the task first:
//     auto task = TaskPool::Run(std::move(work));
//     co_await std::move(task);

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/MainLoop.h"
#include "engine/tasks/Task.h"

namespace engine {

class TaskPool {
public:
    // Queues the action on a worker thread (no result, no main-loop resumption).
    static void Enqueue(std::function<void()> action);
    static int WorkerCount();

    template <class F>
    static auto Run(F fn) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        // A named awaiter: g++ 12 destroys non-trivial temporary awaiters twice in some co_await forms.
        PoolAwaiter<F, R> awaiter{std::move(fn)};
        if constexpr (std::is_void_v<R>) {
            co_await awaiter;
        } else {
            co_return co_await awaiter;
        }
    }

private:
    template <class F, class R>
    struct PoolAwaiter {
        explicit PoolAwaiter(F f) : fn(std::move(f)) {}
        F fn;
        std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
        std::exception_ptr error{};

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            MainLoop* loop = &MainLoop::Current();
            loop->AddOutstandingWork();
            Enqueue([this, handle, loop] {
                try {
                    if constexpr (std::is_void_v<R>)
                        fn();
                    else
                        result.emplace(fn());
                } catch (...) {
                    error = std::current_exception();
                }
                loop->Post([handle, loop] {
                    loop->RemoveOutstandingWork();
                    handle.resume();
                });
            });
        }
        R await_resume() {
            if (error) std::rethrow_exception(error);
            if constexpr (!std::is_void_v<R>) return std::move(*result);
        }
    };
};

}  // namespace engine
