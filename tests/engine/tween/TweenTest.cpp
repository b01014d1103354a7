/*
 * Checks single tweens, from the easing curves up to fades, fills and transforms on scene objects.
 * A tween is made by one of the Tweens factories, set up through chained calls before its first
 * frame, and then advanced by stepping the loop, on game time unless it is unscaled. It reads its
 * start value when it starts, after any delay, and not when it is made. It ends by completing or
 * by being killed, and the callbacks, the awaiter and the manager's running count have to agree on
 * which.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A component with a colour and a fill, as images have.
class Swatch final : public ComponentT<Swatch> {
public:
    // Tweens::Fade and Tweens::Fill are given a Swatch below and can reach its private state
    // through these accessors alone, so their names and signatures must stay as they are.
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float fillAmount() const { return _fill; }
    void SetFillAmount(float v) { _fill = v; }

private:
    Color _color = Color::White();
    float _fill = 0.f;
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by its numeric values, so a new curve is covered here only if it lies between
    // Linear and InOutBack.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << Easing::Name(ease);
        // Input outside 0 .. 1 is held to the nearer end. The comparison is exact, so a curve that
        // overshoots on its way must still land precisely on 0 and 1.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.f) << Easing::Name(ease);
    }
}

TEST_F(TweenFixture, ValuesAtAQuarterAndAtHalfOfTheDurationFollowTheEasing) {
    struct Case {
        Ease ease;
        float quarter;
        float half;
    };
    // The expected numbers are eased fractions at t = 0.25 and t = 0.5. Out-quad gives 1 - 0.75² =
    // 0.4375 and 1 - 0.5² = 0.75, and out-cubic gives 1 - 0.75³ = 0.578125.
    const std::vector<Case> cases = {
        {Ease::OutQuad, 0.4375f, 0.75f},     {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},      {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::OutCubic, 0.578125f, 0.875f}, {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
    };
    for (const auto& c : cases) {
        float value = -1.f;
        // Over 2 s a step of 0.5 is a quarter of the time. The range of 0 to 2 also shows that the
        // fraction is scaled to the end value.
        auto tween = Tweens::Float(0.f, 2.f, 2.0, [&value](float v) { value = v; });
        tween->SetEase(c.ease);
        Step(0.5);
        EXPECT_NEAR(value, 2.f * c.quarter, 1e-5f) << Easing::Name(c.ease);
        Step(0.5);
        EXPECT_NEAR(value, 2.f * c.half, 1e-5f) << Easing::Name(c.ease);
        Step(1.0);
        // Compared exactly: the last frame must deliver the end value itself, without rounding
        // left from interpolation.
        EXPECT_EQ(value, 2.f) << Easing::Name(c.ease);
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST_F(TweenFixture, DefaultEasingIsOutQuadAndTheStartValueIsReadWhenTheTweenStarts) {
    float value = 10.f;
    auto tween =
        Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 20.f, 1.0);
    EXPECT_EQ(tween->ease(), Ease::OutQuad);
    value = 12.f;  // changed before the first frame: the tween starts from here
    Step(0.25);
    // This is 15.5. A start value taken when the tween was made would give 10 + 10 * 0.4375 =
    // 14.375 instead.
    EXPECT_NEAR(value, 12.f + 8.f * 0.4375f, 1e-4f);
}

TEST_F(TweenFixture, GameClockTweensFreezeAtTimeScaleZeroAndUnscaledOnesGoOn) {
    float game = 0.f, real = 0.f;
    auto onGame = Tweens::Float(0.f, 1.f, 1.0, [&game](float v) { game = v; });
    auto onReal = Tweens::Float(0.f, 1.f, 1.0, [&real](float v) { real = v; });
    onGame->SetEase(Ease::Linear);
    onReal->SetEase(Ease::Linear).SetUnscaled();

    loop.SetTimeScale(0.5);
    Step(0.5);  // game time 0.25
    EXPECT_NEAR(game, 0.25f, 1e-6f);
    EXPECT_NEAR(real, 0.5f, 1e-6f);

    loop.SetTimeScale(0.0);
    // Four frames add a second of real time and no game time. The frozen tween still counts as
    // playing, since a stopped clock is not a pause.
    Step(0.25, 4);
    EXPECT_NEAR(game, 0.25f, 1e-6f);
    EXPECT_TRUE(onGame->IsPlaying());
    EXPECT_TRUE(onReal->IsComplete());

    loop.SetTimeScale(1.0);
    // The tween goes on from 0.25 with just this frame's time; the frozen second is not made up.
    Step(0.25);
    EXPECT_NEAR(game, 0.5f, 1e-6f);
}

TEST_F(TweenFixture, SmoothedFrameTimeStillFreezesAtTimeScaleZero) {
    TweenSettings settings;
    settings.useSmoothDeltaTime = true;
    Tweens::Init(settings);
    float value = 0.f;
    Tweens::Float(0.f, 1.f, 10.0, [&value](float v) { value = v; })->SetEase(Ease::Linear);
    // Smoothing may change how much time a frame contributes, so the test asks only that the value
    // has moved.
    Step(0.1, 3);
    const float before = value;
    EXPECT_GT(before, 0.f);
    loop.SetTimeScale(0.0);
    // A smoothed time that still averaged in the earlier frames would creep forward here, which
    // the exact comparison rules out.
    Step(0.1, 5);
    EXPECT_EQ(value, before);
}

TEST_F(TweenFixture, ATweenMadeDuringAFrameStartsOnTheNextOne) {
    // The value -1 lies outside the tween's range, so it shows that the setter has not been called
    // yet.
    float second = -1.f;
    std::shared_ptr<Tweens::FloatTween> later;
    auto first = Tweens::Float(0.f, 1.f, 0.1, [](float) {});
    first->OnComplete([&] {
        // This runs while the frame's tweens are being advanced. The variable later lives outside
        // the callback so that the test can hold the new tween.
        later = Tweens::Float(0.f, 1.f, 1.0, [&second](float v) { second = v; });
        later->SetEase(Ease::Linear);
    });
    Step(0.1);
    ASSERT_TRUE(later);
    EXPECT_EQ(second, -1.f);  // not advanced in the frame that made it
    // The new tween gets this step alone. Had it also received the 0.1 s of the frame that made
    // it, the value would be 0.35.
    Step(0.25);
    EXPECT_NEAR(second, 0.25f, 1e-6f);
}

TEST_F(TweenFixture, DelayWaitsBeforeTakingTheStartValue) {
    float value = 0.f;
    auto tween =
        Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.f, 1.0);
    tween->SetEase(Ease::Linear).SetDelay(0.5);
    Step(0.25);
    EXPECT_FALSE(tween->IsStarted());
    // Written during the delay, so it becomes the start value: halfway from 0.5 to 1 is 0.75. A
    // start of 0 would have given 0.5.
    value = 0.5f;
    Step(0.25);  // the delay has just passed
    Step(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-6f);
    // The time spent in the delay is left out: 1.0 s has been stepped, and half of it was waiting.
    EXPECT_NEAR(tween->Elapsed(), 0.5, 1e-9);
}

TEST_F(TweenFixture, CompletingRunsTheCallbackOnceAndResumesTheAwaiter) {
    float value = 0.f;
    int completed = 0, killed = 0, outcome = 0;
    auto tween = Tweens::Float(0.f, 1.f, 0.5, [&value](float v) { value = v; });
    tween->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    auto watcher = Watch(tween->WaitForCompletion(), &outcome);
    // Two steps finish the tween, and the third shows that no callback runs again.
    Step(0.25, 3);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);  // auto-killed once complete
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(TweenManager::Current().RunningCount(), 0);
    // Awaiting a tween that already completed does not wait.
    int again = 0;
    auto late = Watch(tween->WaitForCompletion(), &again);
    EXPECT_EQ(again, 1);
}

TEST_F(TweenFixture, KillWithoutCompletingKeepsTheValueAndCancelsTheAwaiter) {
    float value = 0.f;
    int completed = 0, killed = 0, outcome = 0;
    auto tween = Tweens::Float(0.f, 1.f, 1.0, [&value](float v) { value = v; });
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    auto watcher = Watch(tween->WaitForCompletion(), &outcome);
    Step(0.25);
    tween->Kill();
    // These steps would have carried the tween past its end, so the unchanged 0.25 shows that it
    // really stopped.
    Step(0.25, 4);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(outcome, -1);
    EXPECT_FALSE(tween->IsActive());
    // A killed tween's awaiter ends as cancelled at once.
    int again = 0;
    auto late = Watch(tween->WaitForCompletion(), &again);
    EXPECT_EQ(again, -1);
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEndAndCompletesTheAwaiter) {
    float value = 0.f;
    int completed = 0, outcome = 0;
    auto tween = Tweens::Float(0.f, 1.f, 1.0, [&value](float v) { value = v; });
    tween->OnComplete([&] { ++completed; });
    auto watcher = Watch(tween->WaitForCompletion(), &outcome);
    // No frame has run yet, so completing by kill has to work for a tween that has not started.
    tween->Kill(true);
    Step(0.1);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(outcome, 1);
}

TEST_F(TweenFixture, CanvasGroupFadeAndImageLikeFadesAndFills) {
    auto object = scene.CreateGameObject("panel");
    auto group = object->AddComponent<CanvasGroup>();
    auto swatch = object->AddComponent<Swatch>();
    swatch->SetColor({0.2f, 0.4f, 0.6f, 1.f});

    // The returned tweens are not kept here; the manager keeps them alive while they run.
    Tweens::Fade(group, 0.f, 1.0)->SetEase(Ease::Linear);
    Tweens::Fade(swatch, 0.5f, 1.0)->SetEase(Ease::Linear);
    // Fill keeps the default out-quad, so a quarter of the time gives 0.4375. The linear fades
    // give 0.75 and 1 - 0.5 * 0.25 = 0.875.
    Tweens::Fill(swatch, 1.f, 1.0);
    Step(0.25);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-6f);
    EXPECT_NEAR(swatch->color().a, 0.875f, 1e-6f);
    EXPECT_NEAR(swatch->color().r, 0.2f, 1e-6f);  // only the alpha moves
    EXPECT_NEAR(swatch->fillAmount(), 0.4375f, 1e-6f);
    Step(0.25);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-6f);
    EXPECT_NEAR(swatch->fillAmount(), 0.75f, 1e-6f);
}

TEST_F(TweenFixture, ZeroDurationAppliesAtOnceAndCompletesOnTheNextFrame) {
    auto group = scene.CreateGameObject("flag")->AddComponent<CanvasGroup>();
    int outcome = 0;
    // The end value is written inside this call, but completion waits for a frame, which leaves
    // time to attach an awaiter.
    auto tween = Tweens::Fade(group, 0.f, 0.0);
    EXPECT_EQ(group->alpha(), 0.f);
    auto watcher = Watch(tween->WaitForCompletion(), &outcome);
    group->SetAlpha(0.5f);  // set directly after the tween: completing does not undo it
    Step(1.0 / 60);
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(group->alpha(), 0.5f);
}

TEST_F(TweenFixture, ScaleMoveAndRotateTheRectTransform) {
    auto object = scene.CreateGameObject("box");
    Handle<RectTransform> rect(&object->rectTransform());
    rect->SetLocalScale({0.f, 0.f, 0.f});
    // Three tweens run side by side on one target without disturbing each other, because each
    // drives a different property.
    Tweens::Scale(rect, 1.1f, 1.0)->SetEase(Ease::Linear);
    Tweens::Move(rect, {100.f, -50.f}, 1.0)->SetEase(Ease::Linear);
    Tweens::Rotate(rect, 90.f, 1.0)->SetEase(Ease::Linear);
    // At the halfway point the scale is 1.1 * 0.5 = 0.55 on all three axes, and the position and
    // the angle are half of their targets.
    Step(0.5);
    EXPECT_EQ(rect->localScale(), (Vec3{0.55f, 0.55f, 0.55f}));
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{50.f, -25.f}));
    EXPECT_NEAR(rect->localRotation(), 45.f, 1e-5f);
}

TEST_F(TweenFixture, ATweenWhoseTargetWasDestroyedIsKilledSafely) {
    LogCapture log;
    auto object = scene.CreateGameObject("popup");
    auto group = object->AddComponent<CanvasGroup>();
    int outcome = 0, completed = 0;
    auto tween = Tweens::Fade(group, 0.f, 1.0);
    tween->OnComplete([&] { ++completed; });
    auto watcher = Watch(tween->WaitForCompletion(), &outcome);
    Step(0.25);
    // Destruction is deferred, so the group is still there during the next step. The tween can
    // find its target gone only in the step after that, hence two of them.
    scene.Destroy(*object);
    Step(0.25);  // destroyed at the end of this frame
    Step(0.25);
    EXPECT_FALSE(tween->IsActive());
    // Losing the target counts as a kill: the awaiter is cancelled and the completion callback
    // stays silent.
    EXPECT_EQ(outcome, -1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "target was destroyed"));
}

TEST_F(TweenFixture, KillByTargetKillsOnlyThatTargetsTweens) {
    auto a = scene.CreateGameObject("a")->AddComponent<CanvasGroup>();
    auto b = scene.CreateGameObject("b")->AddComponent<CanvasGroup>();
    auto ta = Tweens::Fade(a, 0.f, 1.0);
    auto tb = Tweens::Fade(b, 0.f, 1.0);
    // The result is the number of tweens ended, and they turn inactive without a step. KillAll
    // then counts only tb, since ta has already ended.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(ta->IsActive());
    EXPECT_TRUE(tb->IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(tb->IsActive());
}

TEST_F(TweenFixture, AFailingSetterIsLoggedAndKillsOnlyItsTween) {
    LogCapture log;
    float other = 0.f;
    int outcome = 0;
    auto bad = Tweens::Float(0.f, 1.f, 1.0, [](float) { throw std::runtime_error("setter broke"); });
    // Made after the failing tween, so its progress shows that one throwing setter does not stop
    // the rest of the frame's updates.
    Tweens::Float(0.f, 1.f, 1.0, [&other](float v) { other = v; });
    auto watcher = Watch(bad->WaitForCompletion(), &outcome);
    Step(0.25);
    Step(0.25);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_EQ(outcome, -1);
    // Default out-quad at half of the duration: 1 - 0.5² = 0.75, so neither frame was lost.
    EXPECT_NEAR(other, 0.75f, 1e-6f);
    EXPECT_TRUE(log.Contains("setter broke"));
}

TEST_F(TweenFixture, PauseStopsTheTweenAndPlayResumesIt) {
    float value = 0.f;
    auto tween = Tweens::Float(0.f, 1.f, 1.0, [&value](float v) { value = v; });
    tween->SetEase(Ease::Linear);
    Step(0.25);
    tween->Pause();
    // The 0.75 s spent paused is not counted. Otherwise the tween would be finished after the next
    // step instead of at 0.5.
    Step(0.25, 3);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    tween->Play();
    Step(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
}

TEST_F(TweenFixture, WithoutAutoKillATweenStaysAndCanBeRestarted) {
    float value = 0.f;
    int completed = 0;
    auto tween = Tweens::Float(0.f, 1.f, 0.5, [&value](float v) { value = v; });
    // Without auto-kill the finished tween stays with the manager, which is what allows a restart,
    // and it has to be killed by hand in the end.
    tween->SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    Step(0.5);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    // Restart writes the start value at once, before another frame runs.
    tween->Restart();
    EXPECT_EQ(value, 0.f);
    Step(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    Step(0.25);
    // The completion callback stays attached across a restart and runs once per pass.
    EXPECT_EQ(completed, 2);
    tween->Kill();
    Step(0.1);
    EXPECT_EQ(TweenManager::Current().RunningCount(), 0);
}

TEST_F(TweenFixture, CallbacksMayKillTheirOwnTween) {
    float value = 0.f;
    std::shared_ptr<Tweens::FloatTween> tween =
        Tweens::Float(0.f, 1.f, 1.0, [&value](float v) { value = v; });
    // Captured by reference, since a copy of the shared pointer would make the tween hold itself
    // through its own callback. The variable outlives all the steps, so the reference stays valid.
    tween->SetEase(Ease::Linear).OnUpdate([&tween] {
        if (tween->Elapsed() >= 0.5) tween->Kill();
    });
    // The second frame reaches 0.5 and the tween is killed in the middle of its own update. The
    // last two frames must leave the value alone.
    Step(0.25, 4);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_FALSE(tween->IsActive());
}
