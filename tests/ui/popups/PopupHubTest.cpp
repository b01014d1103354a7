#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/automation/EventLog.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/popups/PopupScene.h"

using namespace popup_tests;
using engine::Handle;

namespace {

int IndexOf(const engine::GameObject& object) {
    // A higher index lies above a lower one, so two siblings whose indexes differ by exactly one
    // have nothing between them.
    return object.GetSiblingIndex();
}

}  // namespace

TEST_F(PopupFixture, OpeningMakesThePopupCurrentAtOnceWithItsBackgroundDirectlyBeneath) {
    auto opening = hub->OpenLoadingErrorPopup();  // not awaited, as the screens do
    auto popup = Current<ui::LoadingErrorPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->gameObject().parent(), &rootCanvas->gameObject());
    EXPECT_EQ(hub->popups().size(), 1u);
    EXPECT_FALSE(opening.IsCompleted());  // the open answers when the popup has closed

    Handle<engine::GameObject> background = popup->popupBackground();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name(), "PopupBackground");
    EXPECT_EQ(IndexOf(*background) + 1, IndexOf(popup->gameObject()));
    EXPECT_EQ(background->rectTransform().WorldRect(), (engine::Rect{0.f, 0.f, 540.f, 960.f}));
    const engine::Color color = background->GetComponent<engine::Image>()->color();
    EXPECT_FLOAT_EQ(color.r, 10.f / 255.f);
    EXPECT_FLOAT_EQ(color.g, 10.f / 255.f);
    EXPECT_FLOAT_EQ(color.b, 10.f / 255.f);
    EXPECT_FLOAT_EQ(color.a, 0.6f);
    EXPECT_TRUE(background->GetComponent<engine::Image>()->raycastTarget());  // takes the screen's touches

    // Fades in over 0.25 s of game time.
    auto group = background->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    Frames(1, 0.01);  // the fade starts on the next frame
    Frames(6, 0.02);
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 1.f);
    Frames(10, 0.02);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

TEST_F(PopupFixture, ClosingFadesTheBackgroundAndDestroysItWithThePopup) {
    auto animation = Animate(*errorTemplate);
    auto opening = hub->OpenLoadingErrorPopup();
    auto popup = Current<ui::LoadingErrorPopup>();
    Frames(20, 0.02);
    popup->animationElement.As<ManualAnimation>()->show->TrySetResult();
    Frames(1);
    EXPECT_FALSE(opening.IsCompleted());  // shown, not answered

    Handle<engine::GameObject> background = popup->popupBackground();
    auto closing = popup->Close();
    Frames(6, 0.02);
    auto group = background->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(group->alpha(), 1.f);  // fading out while the panel hides
    EXPECT_FALSE(closing.IsCompleted());
    popup->animationElement.As<ManualAnimation>()->hide->TrySetResult();
    Frames(2);
    EXPECT_TRUE(closing.IsCompleted());
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(opening.Result().closed);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(background);
    (void)animation;
}

TEST_F(PopupFixture, NewerPopupsLieAboveOlderOnesAndCloseCurrentPopupPopsTheStack) {
    hub->OpenLoadingErrorPopup().Forget();
    auto older = Current<ui::LoadingErrorPopup>();
    hub->OpenLoadingQuitDialogPopup().Forget();
    auto newer = Current<ui::LoadingQuitDialogPopup>();
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(hub->popups().size(), 2u);
    // older background < older popup < newer background < newer popup
    EXPECT_EQ(IndexOf(*older->popupBackground()) + 1, IndexOf(older->gameObject()));
    EXPECT_EQ(IndexOf(older->gameObject()) + 1, IndexOf(*newer->popupBackground()));
    EXPECT_EQ(IndexOf(*newer->popupBackground()) + 1, IndexOf(newer->gameObject()));

    // The newer one closes itself: its entry stays, reading as absent.
    newer->closeButton->Press();
    Frames(1);
    EXPECT_FALSE(newer);
    // The hub's current popup goes absent with the destroyed object, while the stack still counts
    // its entry: a popup that closes itself does not pop the stack.
    EXPECT_FALSE(hub->CurrentPopup);
    EXPECT_EQ(hub->popups().size(), 2u);

    // Popping its entry closes nothing; the older popup stays open.
    auto pop = hub->CloseCurrentPopup();
    EXPECT_TRUE(pop.IsCompleted());
    Frames(1);
    EXPECT_TRUE(older);
    EXPECT_TRUE(older->gameObject().activeSelf());
    EXPECT_EQ(hub->popups().size(), 1u);

    // The stale entry is gone, so this pop reaches the older popup and really closes it.
    auto closeOlder = hub->CloseCurrentPopup();
    Frames(1);
    EXPECT_TRUE(closeOlder.IsCompleted());
    EXPECT_FALSE(older);
    EXPECT_TRUE(hub->popups().empty());

    // An empty stack: completes at once, changes nothing.
    auto nothing = hub->CloseCurrentPopup();
    EXPECT_TRUE(nothing.IsCompleted());
    EXPECT_TRUE(hub->popups().empty());
}

// The back key closes the topmost open popup, one a press, also below one that closed itself, and
// is left for the screen once none is open.
TEST_F(PopupFixture, TheBackKeyClosesTheTopmostOpenPopupAndIsNotTakenWithoutOne) {
    EXPECT_FALSE(hub->TakeBackKey());
    hub->OpenLoadingErrorPopup().Forget();
    auto bottom = Current<ui::LoadingErrorPopup>();
    hub->OpenLoadingQuitDialogPopup().Forget();
    auto middle = Current<ui::LoadingQuitDialogPopup>();
    hub->OpenLoadingQuitDialogPopup().Forget();
    auto top = Current<ui::LoadingQuitDialogPopup>();
    ASSERT_TRUE(bottom && middle && top);
    EXPECT_TRUE(hub->TakeBackKey());
    Frames(60);
    EXPECT_FALSE(top);
    EXPECT_TRUE(middle && bottom);
    middle->closeButton->Press();  // closes itself: its entry stays, reading as absent
    Frames(60);
    EXPECT_FALSE(middle);
    EXPECT_TRUE(hub->TakeBackKey());
    Frames(60);
    EXPECT_FALSE(bottom);
    EXPECT_FALSE(hub->TakeBackKey());
}

TEST_F(PopupFixture, EveryWaiterEndsWhenThePopupClosesAlsoOneThatAsksAfterTheClose) {
    hub->OpenLoadingErrorPopup().Forget();
    auto popup = Current<ui::LoadingErrorPopup>();
    auto first = popup->WaitForCompletion();
    auto second = popup->WaitForCompletion();
    popup->retryButton->Press();
    // Closed (no hide animation) but destroyed only at the end of the frame: a caller that asks now
    // gets a completion that has already ended.
    ASSERT_TRUE(popup);
    auto late = popup->WaitForCompletion();
    Frames(1);
    for (auto* task : {&first, &second, &late}) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_TRUE(task->Result().closed);
    }
}

TEST_F(PopupFixture, ARetryTappedDuringTheShowAnimationLeavesNoWaiterHanging) {
    Animate(*errorTemplate);
    auto opening = hub->OpenLoadingErrorPopup();
    auto popup = Current<ui::LoadingErrorPopup>();
    auto animation = popup->animationElement.As<ManualAnimation>();
    popup->retryButton->Press();  // before the show has ended
    auto waiting = popup->WaitForCompletion();
    // Only the hide is completed. The show is left pending on purpose, so the opener can go on
    // only because the close cut the show short.
    animation->hide->TrySetResult();
    Frames(2);
    // Closing deactivated the popup, which cut the show short: the opener goes on, and so does
    // whoever waits for the popup.
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(popup);
}

TEST_F(PopupFixture, APopupDestroyedWithoutClosingReleasesItsWaitersAndItsBackground) {
    hub->OpenLoadingQuitDialogPopup().Forget();
    auto popup = Current<ui::LoadingQuitDialogPopup>();
    Handle<engine::GameObject> background = popup->popupBackground();
    auto waiting = popup->WaitForCompletion();
    scene.Destroy(popup->gameObject());
    Frames(2);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.Result().closed);
    EXPECT_FALSE(background);
}

TEST_F(PopupFixture, ASecondCloseOnlyWaitsForTheFirst) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "ui_popups_events.jsonl";
    {
        // The inner block ends the log's lifetime before the file is read back.
        engine::EventLog log(file, loop);
        hub->OpenLoadingQuitDialogPopup().Forget();
        auto popup = Current<ui::LoadingQuitDialogPopup>();
        popup->closePageButton->Press();
        popup->closePageButton->Press();  // a double tap
        // Together with the two presses this makes three requests to close, of which a single one
        // may be logged. The task returned here completes along with the close already under way.
        auto again = popup->Close();
        Frames(2);
        EXPECT_TRUE(again.IsCompleted());
    }
    std::ifstream in(file);
    std::stringstream lines;
    lines << in.rdbuf();
    const std::string text = lines.str();
    EXPECT_NE(text.find(R"("event":"popup_open","popup":"LoadingQuitDialogPopup")"), std::string::npos)
        << text;
    const std::string closeLine = R"("event":"popup_close","popup":"LoadingQuitDialogPopup","result":true)";
    const auto close = text.find(closeLine);
    EXPECT_NE(close, std::string::npos) << text;
    // The search resumes just past the first match, so a second close event fails the test
    // whichever popup or result it carries.
    EXPECT_EQ(text.find("popup_close", close + closeLine.size()), std::string::npos)
        << "closed once: " << text;
    std::filesystem::remove(file);
}

TEST_F(PopupFixture, OpenCurrentPopupShowsTheCurrentPopupAgainWithOneBackground) {
    hub->OpenLoadingErrorPopup().Forget();
    auto popup = Current<ui::LoadingErrorPopup>();
    Handle<engine::GameObject> firstBackground = popup->popupBackground();
    // Hides the popup without closing it, so the hub still holds it as current.
    popup->gameObject().SetActive(false);
    hub->OpenCurrentPopup();
    Frames(1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The same popup is pushed again, giving two entries for one object, and its first background
    // is replaced instead of a second one being stacked beneath it.
    EXPECT_EQ(hub->popups().size(), 2u);
    EXPECT_FALSE(firstBackground);
    EXPECT_TRUE(popup->popupBackground());
}
