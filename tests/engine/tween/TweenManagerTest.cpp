/*
 * Checks when the tween manager pools or drops finished tweens, when it warns about growth, and
 * how its life follows that of its loop. Current() gives the manager of the live loop, so a
 * MainLoop must exist before tweens are made. Tests that need special settings pass them to
 * Tweens::Init before making the tweens they should affect.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST_F(TweenFixture, RecyclableTweensAreReusedOnlyWhenNobodyHoldsThem) {
    TweenSettings settings;
    settings.defaultRecyclable = true;
    Tweens::Init(settings);
    // A raw pointer remembers the address for the comparison below without counting as a holder,
    // so the tween can still be pooled.
    Tween* first = nullptr;
    {
        auto tween = Tweens::Float(0.f, 1.f, 0.1, [](float) {});
        first = tween.get();
    }
    Step(0.1);  // completes and is dropped into the pool
    EXPECT_EQ(TweenManager::Current().PooledCount(), 1);
    auto reused = Tweens::Float(0.f, 1.f, 0.5, [](float) {});
    EXPECT_EQ(reused.get(), first);
    EXPECT_EQ(reused->ease(), Ease::OutQuad);
    // The object completed in its earlier use, and reuse must clear that state.
    EXPECT_FALSE(reused->IsComplete());

    Step(0.5);  // completes, but the test still holds it
    // Pooling a tween that is still held would let the next one overwrite an object its holder can
    // see.
    EXPECT_EQ(TweenManager::Current().PooledCount(), 0);
    auto fresh = Tweens::Float(0.f, 1.f, 0.5, [](float) {});
    EXPECT_NE(fresh.get(), reused.get());
}

TEST_F(TweenFixture, WithoutRecyclingFinishedTweensAreNotKept) {
    Tweens::Float(0.f, 1.f, 0.1, [](float) {});
    Step(0.1);
    EXPECT_EQ(TweenManager::Current().PooledCount(), 0);
    EXPECT_EQ(TweenManager::Current().RunningCount(), 0);
}

TEST_F(TweenFixture, CapacityGrowthWarnsOnlyWhenWarningsAreOn) {
    TweenSettings settings;
    settings.tweenCapacity = 2;
    settings.sequenceCapacity = 0;
    settings.logWarnings = false;
    Tweens::Init(settings);
    {
        LogCapture log;
        for (int i = 0; i < 5; ++i) Tweens::Float(0.f, 1.f, 1.0, [](float) {});
        EXPECT_EQ(log.Count(LogLevel::Warning, "capacity"), 0);
        EXPECT_EQ(TweenManager::Current().RunningCount(), 5);
    }
    Tweens::KillAll();
    Step(0.1);
    settings.logWarnings = true;
    Tweens::Init(settings);
    LogCapture log;
    // Doubling from 2 passes through 4, 8, 16, 32 and 64 before 40 tweens fit, which is five
    // growths and so the upper limit below.
    for (int i = 0; i < 40; ++i) Tweens::Float(0.f, 1.f, 1.0, [](float) {});
    EXPECT_GE(log.Count(LogLevel::Warning, "capacity"), 1);
    EXPECT_LE(log.Count(LogLevel::Warning, "capacity"), 5);  // each time the count doubles, not per tween
}

TEST(TweenManagerLifetime, EachLoopHasItsOwnManagerThatEndsWithTheLoop) {
    int outcome = 0;
    {
        MainLoop first;
        auto tween = Tweens::Float(0.f, 1.f, 1.0, [](float) {});
        EXPECT_EQ(TweenManager::Current().RunningCount(), 1);
        // The block ends with this tween still running and awaited. Locals go in reverse order, so
        // the watcher and the tween are destroyed before the loop.
        auto watcher = Watch(tween->WaitForCompletion(), &outcome);
        (void)watcher;
    }
    MainLoop second;
    EXPECT_EQ(TweenManager::Current().RunningCount(), 0);
    EXPECT_EQ(&TweenManager::Current().loop(), &second);
    EXPECT_EQ(outcome, 0);  // nothing was resumed while the first loop went away
    // Stepping the new loop shows that it runs with nothing left over from the first one.
    second.Step(0.1);
}
