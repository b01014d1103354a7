/*
 * Checks that a sequence places tweens, gaps and callbacks on one timeline and drives them from
 * it. Append places at the current end, Join beside the tween appended before it, Insert at a
 * given time, and Prepend at the front, moving the rest back. The timeline has to be complete
 * before the first step, because a started sequence refuses changes. Kills and destroyed targets
 * spread between a sequence and its tweens, and their awaiters see the same ending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/Errors.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// The tween reads and writes the float through the pointer, so the float must outlive every step
// that advances it. Linear easing turns a share of the time into the same share of the distance.
std::shared_ptr<Tweens::FloatTween> Linear(float* value, float end, double duration) {
    auto tween =
        Tweens::To<float>([value] { return *value; }, [value](const float& v) { *value = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
}
}  // namespace

TEST_F(TweenFixture, AppendJoinIntervalAndCallbacksPlaceTweensOnOneTimeline) {
    float a = 0.f, b = 0.f, c = 0.4f;
    std::vector<double> calls;
    auto sequence = Tweens::NewSequence();
    sequence
        ->Append(Linear(&a, 1.f, 1.0))  // 0 .. 1
        .Join(Linear(&b, 1.f, 2.0))     // 0 .. 2
        .Append(Linear(&c, 1.f, 1.0))   // 2 .. 3, starts from c's value at 2 s
        .AppendInterval(1.0)            // lasts until 4
        .InsertCallback(0.5, [&] { calls.push_back(loop.GameClock().Time()); });
    // Two seconds for the joined pair, set by the longer b, then one for c and one for the
    // interval.
    EXPECT_DOUBLE_EQ(sequence->Duration(), 4.0);
    EXPECT_EQ(sequence->ease(), Ease::Linear);

    // Two steps bring the timeline to 1.0 s: a has just ended, b is halfway through its 2 s, and
    // the callback fired once in the first step.
    Step(0.5, 2);  // 25 %
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.4f);  // not reached: untouched
    EXPECT_EQ(calls, (std::vector<double>{0.5}));

    c = 0.6f;      // the appended tween reads its start when the timeline reaches it
    Step(0.5, 2);  // 50 %
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 0.6f);
    // At 2.5 s c is halfway between the 0.6 it started from and 1, which gives 0.8.
    Step(0.5);
    EXPECT_FLOAT_EQ(c, 0.8f);
    Step(0.5);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(sequence->IsComplete());  // the interval still runs
    Step(0.5, 2);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenFixture, InsertAndPrependPlaceAtGivenTimes) {
    float a = 0.f, b = 0.f;
    auto sequence = Tweens::NewSequence();
    // Each prepend shifts what is already placed. The tween of a starts at 1 .. 2, moves to 1.5 ..
    // 2.5 when b goes in front, and to 2 .. 3 with the interval.
    sequence->Insert(1.0, Linear(&a, 1.f, 1.0)).Prepend(Linear(&b, 1.f, 0.5)).PrependInterval(0.5);
    EXPECT_DOUBLE_EQ(sequence->Duration(), 3.0);  // 0.5 interval, b 0.5 .. 1, a 2 .. 3
    Step(0.75);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.f);
    // The timeline is now at 2.5 s, past the end of b and halfway through a.
    Step(1.75);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenFixture, ABubbleLikeSequenceScalesAndFadesTogether) {
    auto object = scene.CreateGameObject("popup");
    auto group = object->AddComponent<CanvasGroup>();
    Handle<RectTransform> rect(&object->rectTransform());
    group->SetAlpha(0.f);
    rect->SetLocalScale({0.f, 0.f, 0.f});
    int outcome = 0;
    auto sequence = Tweens::NewSequence();
    // The fade outlasts the first scale, so the second scale is placed at 0.25 .. 0.375 and the
    // size rests at 1.1 from 0.125 to 0.25.
    sequence->Append(Tweens::Scale(rect, 1.1f, 0.125))
        .Join(Tweens::Fade(group, 1.f, 0.25))
        .Append(Tweens::Scale(rect, 1.f, 0.125));
    auto watcher = Watch(sequence->WaitForCompletion(), &outcome);
    // Out-quad is 1 - (1 - t)²: the scale at t = 0.5 gives 0.75, and the fade at t = 0.25 gives
    // 0.4375.
    Step(0.0625);
    EXPECT_NEAR(rect->localScale().x, 1.1f * 0.75f, 1e-5f);  // out-quad at 50 % of the first scale
    EXPECT_NEAR(group->alpha(), 0.4375f, 1e-5f);             // out-quad at 25 % of the fade
    Step(0.0625, 3);
    EXPECT_NEAR(rect->localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(group->alpha(), 1.f, 1e-6f);
    Step(0.0625, 2);
    EXPECT_NEAR(rect->localScale().x, 1.f, 1e-6f);
    EXPECT_EQ(outcome, 1);
}

TEST_F(TweenFixture, KillingASequenceKillsItsTweensAndCancelsItsAwaiter) {
    float a = 0.f;
    int outcome = 0, childOutcome = 0;
    auto child = Linear(&a, 1.f, 1.0);
    auto sequence = Tweens::NewSequence();
    sequence->Append(child);
    auto watcher = Watch(sequence->WaitForCompletion(), &outcome);
    auto childWatcher = Watch(child->WaitForCompletion(), &childOutcome);
    Step(0.25);
    sequence->Kill();
    // Another full second would have finished the tween, so a value still at 0.25 shows that the
    // child stopped along with its sequence.
    Step(0.25, 4);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(outcome, -1);
    EXPECT_EQ(childOutcome, -1);
}

TEST_F(TweenFixture, ASequenceIsKilledWhenATargetOfItsTweensIsDestroyed) {
    auto object = scene.CreateGameObject("card");
    auto group = object->AddComponent<CanvasGroup>();
    float other = 0.f;
    int outcome = 0;
    auto sequence = Tweens::NewSequence();
    // The tween on other has no scene object behind it, yet it ends too, because losing one target
    // kills the whole sequence.
    sequence->Append(Linear(&other, 1.f, 1.0)).Join(Tweens::Fade(group, 0.f, 1.0));
    auto watcher = Watch(sequence->WaitForCompletion(), &outcome);
    Step(0.25);
    scene.Destroy(*object);
    Step(0.25, 2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(outcome, -1);
    EXPECT_FLOAT_EQ(other, 0.5f);  // it ran the frame the object was destroyed in, then stopped
}

TEST_F(TweenFixture, ASequenceRejectsChangesOnceStartedAndTweensThatCannotBePlaced) {
    float a = 0.f;
    auto sequence = Tweens::NewSequence();
    EXPECT_THROW(sequence->Append(nullptr), ArgumentError);
    auto placed = Linear(&a, 1.f, 1.0);
    sequence->Append(placed);
    EXPECT_THROW(Tweens::NewSequence()->Append(placed), ArgumentError);  // already in a sequence
    auto running = Linear(&a, 1.f, 1.0);
    // This step starts both the sequence and the free tween, and the next two checks depend on
    // that.
    Step(0.1);
    EXPECT_THROW(Tweens::NewSequence()->Append(running), ArgumentError);  // has started on its own
    EXPECT_THROW(sequence->Append(Linear(&a, 1.f, 1.0)), InvalidOperation);
    auto outer = Tweens::NewSequence();
    auto inner = Tweens::NewSequence();
    outer->Append(inner);
    // The outer sequence already holds inner, so accepting this would make each contain the other.
    EXPECT_THROW(inner->Append(outer), ArgumentError);
}

TEST_F(TweenFixture, SequencesNestAndCompleteInnerTweens) {
    float a = 0.f, b = 0.f;
    int innerCompleted = 0;
    auto inner = Tweens::NewSequence();
    inner->Append(Linear(&a, 1.f, 0.5)).OnComplete([&] { ++innerCompleted; });
    auto outer = Tweens::NewSequence();
    // The inner sequence fills 0.5 .. 1.0 and b fills 1.0 .. 1.5, so stepping to 0.75 lands
    // halfway through a.
    outer->AppendInterval(0.5).Append(inner).Append(Linear(&b, 1.f, 0.5));
    Step(0.75);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // This single step crosses the end of inner and the whole of b. Both must still reach their
    // end values, and the inner callback must run once.
    Step(0.75);
    EXPECT_EQ(innerCompleted, 1);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_TRUE(outer->IsComplete());
}
