/*
 * Each test opens a popup kind through the hub, plays the player by pressing buttons or the ad
 * service by calling a stored callback, then steps frames and checks what is left. The fixture
 * supplies a new stage, container and hub per test, while the templates are copied on each open. A
 * closed popup lives on until the frame ends, so its flags are read between the press and the next
 * Frames call; after that its handle reads as absent. Waiters and open tasks are checked once
 * those frames have run.
 */
#include "engine/scene/serialization/WidgetBinding.h"
#include "tests/ui/popups/PopupScene.h"

using namespace popup_tests;

// The flag follows the end of the ad, not its outcome: even NotReady and Error leave
// WasAdFullyWatched true.
TEST_F(PopupFixture, TheAdOfferCountsAsWatchedAfterTheRewardedAdEndsWithAnyResult) {
    for (auto result : {ads::AdsResult::Watched, ads::AdsResult::NotWatched, ads::AdsResult::NotReady,
                        ads::AdsResult::Error}) {
        SCOPED_TRACE(ads::ToString(result));
        // The fake keeps its callbacks from round to round. Uncleared, the second round would
        // count two requests, and front() would call back into the first round's popup.
        fakeAds->reward.clear();
        hub->OpenAdsDialogBoxPopup().Forget();
        auto popup = Current<ui::AdsDialogBoxPopup>();  // current as soon as the open call returns
        ASSERT_TRUE(popup);
        auto waiting = popup->WaitForCompletion();
        popup->watchAdsButton->Press();
        popup->watchAdsButton->Press();  // a second tap asks for no second ad
        popup->closeButton->Press();     // nor does the close button act while the ad runs
        ASSERT_EQ(fakeAds->reward.size(), 1u);
        Frames(1);
        EXPECT_FALSE(waiting.IsCompleted());
        // Plays the ad service: the stored callback runs right here, so the flag can be read
        // before a frame destroys the popup.
        fakeAds->reward.front()(result);
        EXPECT_TRUE(popup->WasAdFullyWatched);
        Frames(1);
        EXPECT_TRUE(waiting.IsCompleted());
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupFixture, TheAdOfferClosedWithItsCloseButtonIsNotWatched) {
    hub->OpenAdsDialogBoxPopup().Forget();
    auto popup = Current<ui::AdsDialogBoxPopup>();
    auto waiting = popup->WaitForCompletion();
    popup->closeButton->Press();
    EXPECT_FALSE(popup->WasAdFullyWatched);
    Frames(1);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(fakeAds->reward.empty());
}

TEST_F(PopupFixture, AnAdCallbackAfterThePopupWentChangesNothing) {
    hub->OpenAdsDialogBoxPopup().Forget();
    auto popup = Current<ui::AdsDialogBoxPopup>();
    popup->watchAdsButton->Press();
    // Closes through the hub, because the popup's own close button does nothing while an ad is
    // running.
    hub->CloseCurrentPopup().Forget();
    Frames(1);
    ASSERT_FALSE(popup);
    // The fake still holds the callback, so it outlives the popup it was made for and must cope
    // with finding it gone.
    EXPECT_NO_THROW(fakeAds->reward.front()(ads::AdsResult::Watched));
}

TEST_F(PopupFixture, TheQuitDialogWantsToQuitOnlyAfterClosePage) {
    struct Case {
        const char* button;
        bool wantsToQuit;
    };
    for (const Case c : {Case{"closePageButton", true}, Case{"closeButton", false}}) {
        SCOPED_TRACE(c.button);
        hub->OpenLoadingQuitDialogPopup().Forget();
        auto popup = Current<ui::LoadingQuitDialogPopup>();
        auto waiting = popup->WaitForCompletion();
        (std::string(c.button) == "closePageButton" ? popup->closePageButton : popup->closeButton)->Press();
        // Read before the frame passes, while the closed popup still exists.
        EXPECT_EQ(popup->PlayerWantsToQuit, c.wantsToQuit);
        Frames(1);
        EXPECT_TRUE(waiting.IsCompleted());
    }
}

TEST_F(PopupFixture, RetryClosesTheErrorPopupRunsAGivenActionAfterTheCloseAndDropsItsListeners) {
    // A factory made by hand on the same template, since the hub's own open offers no way to pass
    // a retry action.
    ui::LoadingErrorPopupFactory factory(container, errorTemplate);
    int retries = 0;
    hub->OpenPopup(factory, std::function<void()>([&] {
                       ++retries;
                       // The action runs inside the press: the close has begun, yet the popup is
                       // still current and can be asked.
                       EXPECT_TRUE(Current<ui::LoadingErrorPopup>()->IsClosing());
                   }))
        .Forget();
    auto popup = Current<ui::LoadingErrorPopup>();
    auto button = popup->retryButton;
    popup->retryButton->Press();
    EXPECT_EQ(retries, 1);
    // Counted before the frame that destroys the button, so it is the close itself that dropped
    // the listeners.
    EXPECT_EQ(button->onClick().SubscriberCount(), 0u);
    Frames(1);
    EXPECT_FALSE(popup);

    // The hub's own open passes nothing: retry only closes.
    hub->OpenLoadingErrorPopup().Forget();
    Current<ui::LoadingErrorPopup>()->retryButton->Press();
    Frames(1);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(hub->CurrentPopup);
}

TEST_F(PopupFixture, TheVersionsPopupPutsEachVersionOnItsOwnLine) {
    hub->OpenAddonVersionsPopup("1.19 1.20 1.21").Forget();
    auto popup = Current<ui::AddonVersionsPopup>();
    EXPECT_EQ(popup->versionsText->text(), "1.19\n1.20\n1.21");
    popup->closeButton->Press();
    Frames(1);
    EXPECT_FALSE(popup);

    ui::AddonVersionsPopupFactory factory(container, versionsTemplate);
    hub->OpenPopup(factory).Forget();  // no text: the template's stays
    // The dash comes from the template, which also shows that the text given to the first popup
    // went into its copy only.
    EXPECT_EQ(Current<ui::AddonVersionsPopup>()->versionsText->text(), "—");
}

TEST_F(PopupFixture, APopupCopyBindsItsWidgetsByNameAndReportsAMissingOne) {
    auto bare = scene.CreateTemplate("BrokenPopup");
    // The template has the component but no child objects, so the copy finds no retryButton to
    // bind.
    auto broken = bare->AddComponent<ui::LoadingErrorPopup>();
    ui::LoadingErrorPopupFactory factory(container, broken);
    EXPECT_THROW(factory.Create(rootCanvas->gameObject()), engine::MissingWidget);
    Frames(1);
    EXPECT_EQ(rootCanvas->gameObject().childCount(), 1);  // the failed copy is gone (only the safe zone)
}

// The opener's task ends with the answer after the popup is gone, whether its close ran at once or
// waited for a hide animation.
TEST_F(PopupFixture, OpeningAPopupAnswersWithItsResultWithOrWithoutAHideAnimation) {
    struct Case {
        const char* name;
        bool animated;
        std::function<engine::Task<ui::PopupAnswer>()> open;
        std::function<void()> answer;
        ui::PopupAnswer expected;
    };
    auto quitPress = [this](bool quit) {
        auto popup = Current<ui::LoadingQuitDialogPopup>();
        (quit ? popup->closePageButton : popup->closeButton)->Press();
    };
    const std::vector<Case> cases{
        {"ad watched", false, [this] { return hub->OpenAdsDialogBoxPopup(); },
         [this] {
             Current<ui::AdsDialogBoxPopup>()->watchAdsButton->Press();
             // The list is not cleared here, so the animated round holds two callbacks; back() is
             // the one for the popup now open.
             fakeAds->reward.back()(ads::AdsResult::Watched);
         },
         {true, true}},
        {"ad declined", false, [this] { return hub->OpenAdsDialogBoxPopup(); },
         [this] { Current<ui::AdsDialogBoxPopup>()->closeButton->Press(); }, {true, false}},
        {"quit", false, [this] { return hub->OpenLoadingQuitDialogPopup(); }, [=] { quitPress(true); },
         {true, true}},
        {"stay", false, [this] { return hub->OpenLoadingQuitDialogPopup(); }, [=] { quitPress(false); },
         {true, false}},
        {"retry", false, [this] { return hub->OpenLoadingErrorPopup(); },
         [this] { Current<ui::LoadingErrorPopup>()->retryButton->Press(); }, {true, std::nullopt}},
        {"scene went", false, [this] { return hub->OpenLoadingQuitDialogPopup(); },
         [this] { scene.Destroy(Current<ui::LoadingQuitDialogPopup>()->gameObject()); }, {false, std::nullopt}},
    };
    // The plain round must come first: Animate changes the templates for good, and later copies
    // carry the animation.
    for (bool animated : {false, true}) {
        if (animated) {
            Animate(*popups.adsTemplate);
            Animate(*popups.quitTemplate);
            Animate(*errorTemplate);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (animated ? ", animated" : ""));
            auto opening = c.open();
            engine::Handle<ui::BasePopup> popup = hub->CurrentPopup;
            ASSERT_TRUE(popup);
            auto animation = popup->animationElement.As<ManualAnimation>();
            if (animation) animation->show->TrySetResult();
            Frames(1);
            c.answer();
            // Hide() creates the source, so it is null until a close starts. In "scene went" the
            // popup is destroyed without closing, and this block is skipped.
            if (animation && animation->hide) {
                Frames(3);
                EXPECT_FALSE(opening.IsCompleted());  // still hiding
                animation->hide->TrySetResult();
            }
            Frames(2);
            EXPECT_FALSE(popup);
            ASSERT_TRUE(opening.IsCompleted());
            const ui::PopupAnswer answer = opening.Result();
            EXPECT_EQ(answer.closed, c.expected.closed);
            EXPECT_EQ(answer.result, c.expected.result);
            EXPECT_EQ(answer.accepted(), c.expected.accepted());
        }
    }
}
