#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/loading/BubbleFadeAnimation.h"
#include "ui/loading/DynamicProgressBarView.h"
#include "ui/loading/FadeAnimation.h"
#include "ui/loading/HorizontalLoadingElement.h"
#include "ui/loading/ImageLoadingBar.h"
#include "ui/loading/LoadingPercentsText.h"
#include "ui/loading/ProgressBarView.h"
#include "ui/loading/RoundingLoadingElement.h"
#include "ui/loading/SliderLoadingBar.h"
#include "ui/loading/StaticRoundingLoadingElement.h"

namespace {

using namespace engine;
using kittest::KitFixture;

float OutQuad(float t) {
    return 1.f - (1.f - t) * (1.f - t);
}

class LoadingTest : public KitFixture {
protected:
    // Frames of a fixed length, so that tween times land on frame boundaries.
    void Seconds(double seconds, double step = 0.05) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) loop.Step(step);
    }
    Handle<GameObject> Element(const std::string& name) { return Box(name, nullptr, {100, 100, 200, 200}); }
};

TEST_F(LoadingTest, FadeShowsFromTransparentAndHidesFromWhereItIs) {
    auto object = Element("View");
    auto fade = object->AddComponent<ui::FadeAnimation>();
    auto group = object->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);  // added when the template set none
    group->SetAlpha(0.7f);
    auto show = fade->Show();
    EXPECT_EQ(group->alpha(), 0.f);
    Seconds(0.1);  // 25 % of 0.4 s (the tween starts with the next frame)
    EXPECT_NEAR(group->alpha(), OutQuad(0.25f), 1e-4f);
    Seconds(0.1);  // 50 %
    EXPECT_NEAR(group->alpha(), OutQuad(0.5f), 1e-4f);
    EXPECT_FALSE(show.IsCompleted());
    Seconds(0.25);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_EQ(group->alpha(), 1.f);

    group->SetAlpha(0.8f);
    auto hide = fade->Hide();
    Seconds(0.2);
    EXPECT_NEAR(group->alpha(), 0.8f * (1.f - OutQuad(0.5f)), 1e-4f);
    Seconds(0.25);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(group->alpha(), 0.f);
}

TEST_F(LoadingTest, AFadeOfTheTemplatesGroupAndANewShowReplacesTheRunningOne) {
    auto object = Element("View");
    auto other = Element("Other")->AddComponent<CanvasGroup>();
    auto fade = object->AddComponent<ui::FadeAnimation>();
    fade->canvasGroup = other;
    auto first = fade->Hide();
    loop.Step(0.05);
    auto second = fade->Show();  // the running hide is killed: its caller goes on
    loop.Step(0.05);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsFaulted());
    EXPECT_FALSE(second.IsCompleted());
    Seconds(0.5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(other->alpha(), 1.f);
}

TEST_F(LoadingTest, BubbleGrowsPastFullSizeAndSettlesWhileItFades) {
    auto object = Element("Popup");
    auto bubble = object->AddComponent<ui::BubbleFadeAnimation>();
    auto group = object->GetComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto show = bubble->Show();
    EXPECT_EQ(object->rectTransform().localScale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(group->alpha(), 0.5f);  // from the current alpha
    Seconds(0.0625, 0.03125);         // half of the first half (0.125 s)
    EXPECT_NEAR(object->rectTransform().localScale().x, 1.1f * OutQuad(0.5f), 1e-3f);
    EXPECT_EQ(object->rectTransform().localScale().z, object->rectTransform().localScale().x);
    EXPECT_NEAR(group->alpha(), 0.5f + 0.5f * OutQuad(0.25f), 1e-3f);  // the fade runs 0.25 s alongside
    Seconds(0.0625, 0.03125);
    EXPECT_NEAR(object->rectTransform().localScale().x, 1.1f, 1e-3f);
    Seconds(0.3);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(object->rectTransform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(group->alpha(), 1.f);

    // Disabling it in the middle of Hide kills the animation and lets the caller go on.
    auto hide = bubble->Hide();
    Seconds(0.1);
    EXPECT_FALSE(hide.IsCompleted());
    bubble->SetEnabled(false);
    loop.Step(0.05);  // the awaiting caller resumes on the loop
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(hide.IsFaulted());
    const Vec3 scale = object->rectTransform().localScale();
    Seconds(0.3);
    EXPECT_EQ(object->rectTransform().localScale(), scale);  // nothing runs any more
}

TEST_F(LoadingTest, ProgressBarsFillAtTheirRateAndEmptyOnTime) {
    auto image = Element("Bar")->AddComponent<Image>();
    image->SetFillAmount(0.f);
    auto bar = image->gameObject().AddComponent<ui::ProgressBarView>();
    bar->image = image;

    auto fill = bar->Animate(1.f, 1.f);
    Seconds(0.5);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.06f);
    bar->PauseAnimation();
    Seconds(0.2);
    EXPECT_TRUE(fill.IsCompleted());
    const float paused = image->fillAmount();
    EXPECT_NEAR(paused, 0.55f, 0.06f);
    // Resumed, it goes on from there and ends when it would have.
    bar->ResumeAnimation();
    Seconds(0.3);
    EXPECT_LT(image->fillAmount(), 1.f);
    Seconds(0.25);
    EXPECT_EQ(image->fillAmount(), 1.f);  // capped at 1
    EXPECT_FALSE(bar->canAnimate);
    EXPECT_EQ(bar->currentRatio(), 0.f);

    // Emptying from 0.8 over 1 s, paused half-way and resumed, ends after 1 s of running.
    auto empty = bar->AnimateToZero(1.f, 0.8f);
    Seconds(0.5);
    bar->PauseAnimationToZero();
    Seconds(0.3);
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_FALSE(bar->isComplete);  // it stopped well above 0.1
    EXPECT_NEAR(bar->currentDuration(), 0.45f, 0.06f);
    bar->ResumeAnimationToZero();
    // Like every step, the first one takes a frame's time at once.
    Seconds(0.3);
    EXPECT_GT(image->fillAmount(), 0.f);
    Seconds(0.1);
    EXPECT_EQ(image->fillAmount(), 0.f);
    loop.Step(0.05);               // the loop sees the end on its next step
    EXPECT_TRUE(bar->isComplete);  // its last step began below 0.1

    // No time to animate in: the value shows at once; a destroyed bar ends its loop.
    EXPECT_TRUE(bar->Animate(0.f, 0.3f).IsCompleted());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    auto again = bar->Animate(1.f, 1.f);
    scene.Destroy(bar->gameObject());
    Seconds(0.2);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(LoadingTest, LoadingBarsAndPercentText) {
    auto image = Element("Fill")->AddComponent<Image>();
    auto imageBar = image->gameObject().AddComponent<ui::ImageLoadingBar>();
    imageBar->SetImage(image);
    imageBar->UpdateProgress(0.4f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
    auto slider = Element("Slider")->AddComponent<Slider>();
    auto sliderBar = slider->gameObject().AddComponent<ui::SliderLoadingBar>();
    sliderBar->SetLoadingBar(slider);
    sliderBar->UpdateProgress(0.7f);
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    EXPECT_NE(dynamic_cast<ui::ProgressBarView*>(
                  image->gameObject().AddComponent<ui::DynamicProgressBarView>().Get()),
              nullptr);

    auto text = Element("Percent")->AddComponent<Text>();
    auto percents = text->gameObject().AddComponent<ui::LoadingPercentsText>();
    percents->UpdateProgress(0.5f);
    EXPECT_EQ(text->text(), "50 %");
    percents->UpdateProgress(0.29f);
    EXPECT_EQ(text->text(), "29 %");
    percents->UpdateProgress(0.499f);
    EXPECT_EQ(text->text(), "49 %");
    text->SetText("untouched");
    percents->UpdateProgress(0.495f);  // still 49: not written again
    EXPECT_EQ(text->text(), "untouched");
    percents->UpdateProgress(std::nanf(""));
    EXPECT_EQ(percents->lastProgress(), 49);
}

TEST_F(LoadingTest, SpinnersTurnEveryFrameAndFillLinearly) {
    auto host = Element("Arc");
    host->SetActive(false);  // wake it with its image set, as a template copy does
    auto image = host->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    auto spinner = host->AddComponent<ui::RoundingLoadingElement>();
    spinner->image = image;
    host->SetActive(true);
    loop.Step(0.05);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.05f);
    EXPECT_FLOAT_EQ(image->rectTransform().localRotation(), 1.f);
    loop.Step(0.05);
    EXPECT_FLOAT_EQ(image->rectTransform().localRotation(), 2.f);

    spinner->UpdateProgress(0.01f);  // never below the minimum
    Seconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.05f);
    spinner->UpdateProgress(0.65f);
    Seconds(0.25);  // half of 0.5 s, linear
    EXPECT_NEAR(image->fillAmount(), 0.35f, 1e-3f);
    spinner->UpdateProgress(0.2f);  // replaces the running fill
    Seconds(0.5);
    EXPECT_NEAR(image->fillAmount(), 0.2f, 1e-4f);
    scene.Destroy(spinner->gameObject());
    Seconds(0.1);
}

TEST_F(LoadingTest, TheStaticSpinnerGrowsAndShrinksForever) {
    auto host = Element("Spinner");
    auto image = Box("Arc", host.Get(), {0, 0, 100, 100})->AddComponent<Image>();
    host->SetActive(false);
    auto spinner = host->AddComponent<ui::StaticRoundingLoadingElement>();
    spinner->image = image;
    host->SetActive(true);
    loop.Step(0.05);  // first frame: base state, then the fill to the maximum starts
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.05f);
    Seconds(0.25);
    EXPECT_NEAR(image->fillAmount(), (0.8f + 0.05f) / 2.f, 1e-4f);
    Seconds(0.25);
    EXPECT_NEAR(image->fillAmount(), 0.8f, 1e-4f);
    Seconds(0.55);  // the way down starts with the frame after the way up completed
    EXPECT_NEAR(image->fillAmount(), 0.05f, 1e-4f);
    Seconds(0.5);
    EXPECT_GT(image->fillAmount(), 0.5f);  // growing again
}

TEST_F(LoadingTest, TheDotRowCyclesOnTheRealClockUntilDestroyed) {
    auto row = Element("Dots");
    for (const char* name : {"A", "B", "C"}) Box(name, row.Get(), {0, 0, 10, 10});
    auto dots = row->AddComponent<ui::HorizontalLoadingElement>();
    auto first = [&] { return row->GetChild(0)->name(); };
    loop.SetTimeScale(0.0);  // a full-screen ad is up: the game clock stands still, the dots do not
    loop.Step(0.05);
    EXPECT_TRUE(dots->isRunning());
    EXPECT_EQ(first(), "C");
    Seconds(0.5);
    EXPECT_EQ(first(), "B");
    Seconds(0.5);
    EXPECT_EQ(first(), "A");
    loop.SetTimeScale(1.0);
    scene.Destroy(*row);
    Seconds(1.0);  // the pending wait ends and sees the cancellation; nothing is touched
}

}  // namespace
