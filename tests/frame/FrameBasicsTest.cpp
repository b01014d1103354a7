/*
 * Checks small building blocks one by one: a view's show and hide, a reactive property, a service
 * with a slow first start and the logging of failed tasks. The view tests share a fixture with a
 * 1000 by 2000 scene and a stretched parent, and use an animation whose end the test decides.
 * Coroutines resume as the loop is stepped, so a test that completes or cancels something steps
 * the loop before it looks at the awaiting task.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/RunUntilComplete.h"
#include "frame/core/ReactiveProperty.h"
#include "frame/core/TaskExtensions.h"
#include "frame/services/TestLongInitializationService.h"
#include "frame/ui/BaseAnimationElement.h"
#include "frame/ui/BaseScreenView.h"

using namespace frame;

namespace {

class PlainView final : public engine::ComponentT<PlainView, BaseScreenView> {};

// An animation that runs until the test finishes it, or until it is disabled.
class ManualAnimation final : public engine::ComponentT<ManualAnimation, BaseAnimationElement> {
public:
    engine::Task<void> Show() override { return Wait(); }
    engine::Task<void> Hide() override { return Wait(); }
    // Needs an earlier Show or Hide, since those create the source that is completed here.
    void Finish() { _running->TrySetResult(); }

protected:
    void KillSequence() override {
        // The source is null until the first Show or Hide, so disabling an animation that never
        // ran cancels nothing.
        if (_running) _running->TrySetCanceled();
    }

private:
    engine::Task<void> Wait() {
        // Each wait gets a new source, so Finish and KillSequence act on the latest wait and not
        // on one that has already ended.
        _running = std::make_shared<engine::CompletionSource<void>>();
        return Swallow(_running);
    }
    // Static, with the source passed by value: the coroutine frame owns a share of it and touches
    // no member, so a later Wait that replaces _running, or the component's end, cannot pull the
    // source away. Catching the cancellation turns it into a normal completion for whoever awaits
    // Show or Hide.
    static engine::Task<void> Swallow(std::shared_ptr<engine::CompletionSource<void>> source) {
        try {
            co_await source->GetTask();
        } catch (const engine::OperationCanceled&) {
        }
    }
    std::shared_ptr<engine::CompletionSource<void>> _running;
};

struct ViewFixture : ::testing::Test {
    engine::MainLoop loop;
    engine::Scene scene{&loop, {1000.f, 2000.f}};
    engine::Handle<engine::GameObject> parent = scene.CreateGameObject("SaveZone");
    ViewFixture() { parent->rectTransform().StretchToParent(); }
};

}  // namespace

TEST_F(ViewFixture, WithoutAnimationShowAndHideCompleteAtOnceAndShowFillsTheParent) {
    auto object = scene.CreateGameObject("View", parent.Get());
    // The small size and the offset are there to be overwritten: the full 1000 by 2000 rectangle
    // expected below can then come from Show alone.
    object->rectTransform().SetSizeDelta({10.f, 10.f});
    object->rectTransform().SetAnchoredPosition({50.f, 70.f});
    auto view = object->AddComponent<PlainView>();
    view->HideInstantly();
    EXPECT_FALSE(object->activeSelf());

    auto show = view->Show();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->rectTransform().WorldRect(), (engine::Rect{0.f, 0.f, 1000.f, 2000.f}));

    auto hide = view->Hide();
    EXPECT_TRUE(hide.IsCompleted());
    auto group = object->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());

    view->Dispose();
    loop.Step(0.1);
    EXPECT_FALSE(object);
}

TEST_F(ViewFixture, DisablingTheAnimationLetsTheAwaitingHideGoOn) {
    auto object = scene.CreateGameObject("View", parent.Get());
    auto view = object->AddComponent<PlainView>();
    auto animationObject = scene.CreateGameObject("Animation", object.Get());
    auto animation = animationObject->AddComponent<ManualAnimation>();
    view->animationElement = animation;

    auto show = view->Show();
    EXPECT_FALSE(show.IsCompleted());
    animation->Finish();
    loop.Step(0.1);
    EXPECT_TRUE(show.IsCompleted());

    auto hide = view->Hide();
    // Disabling cancels the source, Swallow absorbs the cancellation, and the awaiting Hide
    // continues to its last step, deactivating the view. Without the catch in Swallow, Hide would
    // be faulted.
    animation->SetEnabled(false);
    loop.Step(0.1);
    ASSERT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(hide.IsFaulted());
    EXPECT_FALSE(object->activeSelf());
}

TEST(ReactiveProperty, RaisesOnlyForChangesAndAlwaysForEmptyValues) {
    ReactiveProperty<int> number(3);
    std::vector<int> seen;
    number.OnChanged.Subscribe([&](const int& v) { seen.push_back(v); }).Release();
    // Setting 3 over the initial 3 is no change, the first 4 is one, and the second 4 is none
    // again, so seen ends up as {4}.
    number.SetValue(3);
    number.SetValue(4);
    number.SetValue(4);
    EXPECT_EQ(seen, std::vector<int>{4});
    EXPECT_EQ(number.ToString(), "4");

    ReactiveProperty<std::shared_ptr<int>> pointer;
    int raised = 0;
    pointer.OnChanged.Subscribe([&](const std::shared_ptr<int>&) { ++raised; }).Release();
    // The pointer is null already, so by the rule for numbers neither call would raise. Two raises
    // show that an empty value skips the comparison.
    pointer.SetValue(nullptr);
    pointer.SetValue(nullptr);
    EXPECT_EQ(raised, 2);
}

TEST(TestLongInitializationService, WaitsTwoSecondsOnceThenCompletesAtOnce) {
    engine::MainLoop loop;
    auto service = std::make_shared<TestLongInitializationService>();
    auto first = service->Init();
    // Fifteen steps of 0.125 make 1.875 seconds, just short of two; the sixteenth reaches exactly
    // 2.0. The step is a power of two, so the sum carries no rounding error.
    for (int i = 0; i < 15; ++i) loop.Step(0.125);
    EXPECT_FALSE(first.IsCompleted());
    loop.Step(0.125);
    EXPECT_TRUE(first.IsCompleted());

    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    auto second = service->Init();
    // The stream gets its buffer back before any expectation runs, so a failure message goes to
    // the real output and cout never points at a destroyed buffer.
    std::cout.rdbuf(old);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(out.str(), "LongInitializationService is already initialized.\n");
}

TEST(TaskExtensions, LogExceptionWritesFailuresAndNeverRethrows) {
    engine::MainLoop loop;
    engine::LogCapture log;
    engine::CompletionSource<int> source;
    TaskExtensions::LogException(source.GetTask());
    // The failure arrives after LogException has taken the task, so the step below is what lets
    // the waiting side resume and write its entry.
    source.TrySetException(std::make_exception_ptr(engine::IOError("copy broke")));
    loop.Step(0.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "copy broke"), 1);
}
