#pragma once
// Worker threads for blocking work (database queries, file copies). Run(fn) calls fn on a worker;
// the returned task completes on the main loop, so the code after co_await may touch widgets.
// At exit the pool finishes the work that must end (writes, copies) and abandons the rest (decoding
// a picture nobody will see): it is dropped from the queue, or left to end with the process when under
// way, so quitting never waits for a decode. A result that comes after its loop is gone is dropped.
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
    enum class Abandon { NotAllowed, Allowed };

    // Queues the action on a worker thread (no result, no main-loop resumption).
    static void Enqueue(std::function<void()> action, Abandon abandon = Abandon::NotAllowed);
    static int WorkerCount();
    // Waits for the work that may not be abandoned and drops the queued work that may; the process
    // exit runs this (the app's own tests call it in a child process).
    static void FinishAtExit();

    template <class F>
    static auto Run(F fn, Abandon abandon = Abandon::NotAllowed) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        // A named awaiter: g++ 12 destroys non-trivial temporary awaiters twice in some co_await forms.
        PoolAwaiter<F, R> awaiter{std::move(fn), abandon};
        if constexpr (std::is_void_v<R>) {
            co_await awaiter;
        } else {
            co_return co_await awaiter;
        }
    }

private:
    template <class F, class R>
    struct PoolAwaiter {
        PoolAwaiter(F f, Abandon a) : fn(std::move(f)), abandon(a) {}
        F fn;
        Abandon abandon;
        std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
        std::exception_ptr error{};

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            MainLoop* loop = &MainLoop::Current();
            loop->AddOutstandingWork();
            // The mailbox, not the loop: the worker may end after the loop is gone.
            Enqueue([this, handle, loop, mailbox = loop->SharedMailbox()] {
                try {
                    if constexpr (std::is_void_v<R>)
                        fn();
                    else
                        result.emplace(fn());
                } catch (...) {
                    error = std::current_exception();
                }
                MainLoop::PostTo(mailbox, [handle, loop] {
                    loop->RemoveOutstandingWork();
                    handle.resume();
                });
            }, abandon);
        }
        R await_resume() {
            if (error) std::rethrow_exception(error);
            if constexpr (!std::is_void_v<R>) return std::move(*result);
        }
    };
};

}  // namespace engine
