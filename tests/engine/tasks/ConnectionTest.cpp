// Subscriptions that end themselves, and semaphore permits that release on every way out.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainLoop.h"
#include "engine/tasks/AsyncSemaphore.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tasks/Waits.h"

using namespace engine;

TEST(Connection, EndsItsSubscriptionWhenDestroyedUnlessReleased) {
    Event<int> event;
    std::vector<int> seen;
    {
        Connection scoped = event.Subscribe([&](int v) { seen.push_back(v); });
        event.Invoke(1);
    }
    event.Invoke(2);  // the scoped one is gone
    // Release lets the subscription outlive the temporary Connection, which would otherwise end it
    // at the end of this statement.
    event.Subscribe([&](int v) { seen.push_back(10 * v); }).Release();
    event.Invoke(3);
    // The scoped handler saw 1, nobody saw 2, and the released handler turned 3 into 30.
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
    EXPECT_EQ(event.SubscriberCount(), 1u);

    // Moved connections end once, where they end up.
    Connection first = event.Subscribe([&](int v) { seen.push_back(100 * v); });
    Connection second = std::move(first);
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(second.IsConnected());
    // The move emptied first, so second alone can end this subscription. Invoke(4) then reaches
    // just the released handler and adds 40; a handler still connected would have added 400 after
    // it.
    second.Disconnect();
    event.Invoke(4);
    EXPECT_EQ(seen.back(), 40);
}

TEST(Connection, ASubscriberGoneDuringAnInvokeIsNotCalledAndAConnectionMayOutliveItsEvent) {
    auto event = std::make_unique<Event<>>();
    std::vector<std::string> seen;
    // Held by pointer so that the first handler can destroy it in the middle of an invoke. It is
    // filled after first has subscribed, because handlers run in the order they subscribed.
    auto later = std::make_unique<Connection>();
    Connection first = event->Subscribe([&] {
        seen.push_back("first");
        later.reset();  // its subscriber is destroyed before its turn
    });
    *later = event->Subscribe([&] { seen.push_back("later"); });
    event->Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));

    event.reset();
    first.Disconnect();  // the event is gone: nothing to do, nothing touched
    EXPECT_FALSE(first.IsConnected());
}

TEST(Connection, ACopiedEventHasNoHandlersAndAMovedOneKeepsThem) {
    Event<> event;
    int calls = 0;
    Connection connection = event.Subscribe([&] { ++calls; });
    Event<> copy(event);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    Event<> moved(std::move(event));
    moved.Invoke();
    EXPECT_EQ(calls, 1);
    // The connection follows its handler into the moved event: disconnecting it here silences
    // moved, although it was made on event.
    connection.Disconnect();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(AsyncSemaphore, APermitIsGivenBackOnEveryWayOut) {
    MainLoop loop;
    AsyncSemaphore semaphore(1, 1);
    std::vector<int> order;
    // The closure is a named local that outlives the tasks, because the coroutines still use its
    // captures after they suspend. The permit is a local of the coroutine, so leaving by return or
    // by throw destroys it and gives it back.
    auto user = [&](int id, bool fail) -> Task<void> {
        Task<AsyncSemaphore::Permit> acquiring = semaphore.Acquire();
        AsyncSemaphore::Permit permit = co_await acquiring;
        order.push_back(id);
        co_await YieldFrame();
        if (fail) throw std::runtime_error("failed while holding the permit");
    };
    auto a = user(1, true);
    auto b = user(2, false);
    auto c = user(3, false);
    // User 1 took the single permit inside its own call and is holding it across the yield, so
    // users 2 and 3 are queued.
    EXPECT_EQ(semaphore.WaitingCount(), 2);
    RunUntil(loop, [&] { return a.IsCompleted() && b.IsCompleted() && c.IsCompleted(); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));  // the failure released too, first in first out
    EXPECT_EQ(semaphore.CurrentCount(), 1);

    {
        Task<AsyncSemaphore::Permit> acquiring = semaphore.Acquire();
        // A permit is free, so the task is complete without a step of the loop. Moving it out of
        // the result makes this scope its owner.
        AsyncSemaphore::Permit permit = std::move(acquiring.Result());
        EXPECT_EQ(semaphore.CurrentCount(), 0);
        permit.Release();
        permit.Release();  // once only
        EXPECT_EQ(semaphore.CurrentCount(), 1);
    }
    // The scope has destroyed a permit that was already released, and that must not raise the
    // count a second time.
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}
