/*
 * Checks how coroutine tasks, delays, cancellation, completion sources, the semaphore and the
 * worker pool work together with a MainLoop. Tests step the loop by hand where the exact frame
 * matters, and use RunUntilComplete or RunUntil where only the outcome does. A task runs at once
 * up to its first suspension and goes on during later steps; results from pool threads also come
 * back through the loop. Traces and counters held by the test show the order in which things ran.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/AsyncSemaphore.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tasks/TaskPool.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.125;  // exact in binary, so clock sums are exact

// The trace is held by reference and must outlive the task; the name is taken by value, so it
// lives in the coroutine's own frame. With 0 frames the task would finish inside the call.
Task<int> AfterFrames(int frames, std::vector<std::string>& trace, std::string name, int value) {
    trace.push_back(name + " start");
    for (int i = 0; i < frames; ++i) co_await YieldFrame();
    trace.push_back(name + " end");
    co_return value;
}

// Both errors end up in the task, not at the caller: even the early throw happens inside the
// coroutine body, so calling Throwing(true) returns a failed task.
Task<void> Throwing(bool early) {
    if (early) throw ArgumentError("early");
    co_await YieldFrame();
    throw ArgumentError("late");
}

}  // namespace

TEST(Task, RunsSynchronouslyUntilItsFirstSuspensionAndResumesFramesInOrder) {
    MainLoop loop;
    std::vector<std::string> trace;
    auto a = AfterFrames(2, trace, "a", 1);
    auto b = AfterFrames(1, trace, "b", 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "b start"}));
    // The first step ends b, which waited one frame, and leaves a with one of its two frames to
    // go.
    loop.Step(kFrame);
    EXPECT_EQ(trace.back(), "b end");
    EXPECT_FALSE(a.IsCompleted());
    loop.Step(kFrame);
    EXPECT_EQ(a.Result(), 1);
    EXPECT_EQ(b.Result(), 2);
}

TEST(Task, AwaitingPropagatesResultsAndErrors) {
    MainLoop loop;
    auto outer = [](bool early) -> Task<std::string> {
        try {
            co_await Throwing(early);
        } catch (const ArgumentError& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return "none";
    };
    auto early = outer(true);
    auto late = outer(false);
    // No step is needed: Throwing(true) has failed before it is awaited, so outer runs through its
    // catch within the call. The late one has to wait for a frame.
    EXPECT_EQ(early.Result(), "caught early");
    EXPECT_EQ(RunUntilComplete(loop, late), "caught late");
}

TEST(Task, ForgottenFailuresReachTheLogOnce) {
    MainLoop loop;
    LogCapture log;
    Throwing(true).Forget();
    Throwing(false).Forget();
    // The early failure is logged by Forget itself; the late one is still suspended and reaches
    // the log in the step below.
    EXPECT_EQ(log.Count(LogLevel::Exception, "early"), 1);
    EXPECT_EQ(log.Count("late"), 0);
    loop.Step(kFrame);
    EXPECT_EQ(log.Count(LogLevel::Exception, "Unobserved task exception: engine::ArgumentError: late"), 1);
}

TEST(Delay, FollowsItsClockAndStopsAtTimeScaleZero) {
    MainLoop loop;
    auto game = Delay(1.0, ClockKind::Game);
    auto real = Delay(1.0, ClockKind::Real);
    loop.SetTimeScale(0.0);
    // Seven steps make 0.875 real seconds, and the eighth reaches exactly 1.0. The game clock
    // stands still meanwhile.
    for (int i = 0; i < 7; ++i) loop.Step(kFrame);
    EXPECT_FALSE(real.IsCompleted());
    loop.Step(kFrame);
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(game.IsCompleted());
    // At scale 2 each step adds 0.25 game seconds: three give 0.75, the fourth gives 1.0.
    loop.SetTimeScale(2.0);
    for (int i = 0; i < 3; ++i) loop.Step(kFrame);
    EXPECT_FALSE(game.IsCompleted());
    loop.Step(kFrame);
    EXPECT_TRUE(game.IsCompleted());
    EXPECT_FALSE(game.IsFaulted());
}

TEST(Delay, CancellationEndsTheWaitWithOperationCanceled) {
    MainLoop loop;
    CancellationTokenSource source;
    auto waiting = Delay(100.0, ClockKind::Game, source.Token());
    loop.Step(kFrame);
    source.Cancel();
    // The waiting task is checked after this step has processed the cancellation. The timer for
    // the 100 seconds must be gone too, not left to run out.
    loop.Step(kFrame);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(loop.HasPendingTimers());

    // With a token that is already cancelled the delay ends at once, without a step.
    auto already = Delay(1.0, ClockKind::Game, source.Token());
    EXPECT_TRUE(already.IsCanceled());
}

TEST(Cancellation, RegistrationsRunOnceAndCanBeRemoved) {
    CancellationTokenSource source;
    int kept = 0, removed = 0;
    auto keep = source.Token().Register([&] { ++kept; });
    {
        // The registration lasts as long as this object; leaving the block removes it before
        // Cancel, while keep stays alive and fires.
        auto drop = source.Token().Register([&] { ++removed; });
    }
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceled);
    // Registering on a cancelled source runs the callback immediately, taking kept from 1 to 2.
    auto late = source.Token().Register([&] { ++kept; });
    EXPECT_EQ(kept, 2);
}

TEST(CompletionSource, FirstSetWinsAndEveryWaiterResumesOnTheLoop) {
    MainLoop loop;
    CompletionSource<int> source;
    auto first = source.GetTask();
    auto second = source.GetTask();
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(first.IsCompleted());  // waiters never run inside the setter
    loop.Step(kFrame);
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);
    // A task taken after the result was set is complete from the start and needs no step.
    auto after = source.GetTask();
    EXPECT_EQ(after.Result(), 7);
}

TEST(AsyncSemaphore, ServesWaitersFirstInFirstOut) {
    MainLoop loop;
    AsyncSemaphore semaphore(1, 1);
    std::vector<int> order;
    // This lambda captures by reference, which works because it is a named local that lives until
    // all its coroutines have finished.
    auto user = [&](int id) -> Task<void> {
        co_await semaphore.WaitAsync();
        order.push_back(id);
        // Holds the permit across a frame, so the other users really have to queue.
        co_await YieldFrame();
        semaphore.Release();
    };
    std::vector<Task<void>> users;
    for (int id = 1; id <= 3; ++id) users.push_back(user(id));
    // User 1 took the only permit during its call, which leaves users 2 and 3 waiting.
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    EXPECT_EQ(semaphore.WaitingCount(), 2);
    auto all = WhenAll(std::move(users));
    RunUntilComplete(loop, all);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(semaphore.CurrentCount(), 1);
    // The count is back at its maximum of 1, so one more release is refused.
    EXPECT_THROW(semaphore.Release(), InvalidOperation);
}

TEST(TaskPool, RunsOnAWorkerAndResumesOnTheMainThread) {
    MainLoop loop;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id worker;
    // A coroutine lambda must not capture: its captures die when the call returns at the first suspension.
    auto work = [](std::thread::id mainId, std::thread::id* workerId) -> Task<int> {
        const int value = co_await TaskPool::Run([workerId] {
            *workerId = std::this_thread::get_id();
            return 42;
        });
        EXPECT_EQ(std::this_thread::get_id(), mainId);
        co_return value;
    }(mainThread, &worker);
    EXPECT_EQ(RunUntilComplete(loop, work), 42);
    EXPECT_NE(worker, mainThread);

    auto failing = TaskPool::Run([]() -> int { throw IOError("disk"); });
    // RunUntil waits for completion only and leaves the worker's error in the task to be
    // inspected.
    RunUntil(loop, [&] { return failing.IsCompleted(); });
    EXPECT_TRUE(failing.ErrorIs<IOError>());
}

// Set by work that must end before the process does; read by the last exit handler.
std::atomic<bool> g_keptWorkEnded{false};

TEST(TaskPoolDeathTest, ExitFinishesTheWorkThatMustEndAndDoesNotWaitForTheRest) {
    // The threadsafe style runs the child as a fresh start of the test program, not just a fork of
    // a process that may already have pool threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells what happened. The handler replaces the 5 given to std::exit with 0 if
    // the kept work ran and 3 if it did not, and a hang ends by the alarm's signal, which is no
    // exit code. Exit handlers run in reverse order of registration, so this one has to be
    // registered before the pool is first used.
    EXPECT_EXIT(
        {
            alarm(60);  // a pool that waited for the decode below would hang here for ever
            std::atexit([] { _exit(g_keptWorkEnded ? 0 : 3); });  // runs after the pool's own handler
            std::promise<void> never;
            auto blocked = std::make_shared<std::shared_future<void>>(never.get_future().share());
            // Every worker busy with work that may be abandoned (a decode that never ends), more of it
            // queued, and behind it work that must end.
            auto started = std::make_shared<std::atomic<int>>(0);
            for (int i = 0; i < TaskPool::WorkerCount(); ++i)
                TaskPool::Enqueue([blocked, started] { ++*started, blocked->wait(); }, TaskPool::Abandon::Allowed);
            while (*started < TaskPool::WorkerCount()) std::this_thread::yield();
            for (int i = 0; i < 4; ++i)
                TaskPool::Enqueue([blocked] { blocked->wait(); }, TaskPool::Abandon::Allowed);  // queued, dropped
            TaskPool::Enqueue([] { g_keptWorkEnded = true; });
            std::exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TaskPool, AResultThatComesAfterItsLoopIsGoneIsDropped) {
    std::shared_ptr<MainLoop::Mailbox> mailbox;
    {
        MainLoop loop;
        mailbox = loop.SharedMailbox();
        int ran = 0;
        loop.Post([&ran] { ++ran; });
        // A step of zero seconds runs posted work without moving the clocks.
        loop.Step(0.0);
        EXPECT_EQ(ran, 1);
    }
    auto witness = std::make_shared<int>(0);
    // The mailbox outlives its loop through the shared pointer, but work posted now has no loop to
    // run on, and the next loop must not pick it up.
    MainLoop::PostTo(mailbox, [witness] { ++*witness; });
    MainLoop next;
    next.Step(0.0);
    EXPECT_EQ(*witness, 0);
    EXPECT_EQ(witness.use_count(), 1);  // dropped, not kept
}

TEST(WhenAll, WaitsForEveryTaskAndRethrowsTheFirstError) {
    MainLoop loop;
    std::vector<std::string> trace;
    std::vector<Task<int>> tasks;
    tasks.push_back(AfterFrames(3, trace, "slow", 1));
    tasks.push_back(AfterFrames(1, trace, "fast", 2));
    auto all = WhenAll(std::move(tasks));
    // Results keep the order of the tasks, not of their ends: "slow" finishes last and still comes
    // first.
    EXPECT_EQ(RunUntilComplete(loop, all), (std::vector<int>{1, 2}));

    std::vector<Task<void>> mixed;
    mixed.push_back(Throwing(false));
    mixed.push_back(Delay(1.0));
    auto failing = WhenAll(std::move(mixed));
    RunUntil(loop, [&] { return failing.IsCompleted(); });
    EXPECT_TRUE(failing.ErrorIs<ArgumentError>());
    // The error came after one frame, yet WhenAll went on waiting for the one-second delay.
    EXPECT_GE(loop.GameClock().Time(), 1.0);
}
