// The install road's screen over a scripted copy: progress, the failure messages with the retry,
// leaving during the copy, and the hand-off to the game with its messages.

#include <gtest/gtest.h>

#include "device/AddonOpener.h"
#include "engine/android/AndroidError.h"
#include "engine/core/Errors.h"
#include "engine/core/LogCapture.h"
#include "engine/core/UrlOpener.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/serialization/WidgetBinding.h"
#include "screens/addon_page/AddonPageParam.h"
#include "screens/open_addon/OpenAddonScreenViewModel.h"
#include "support/SampleCatalogue.h"
#include "support/ScreenStage.h"
#include "tests/screens/open_addon/ScriptedAddonLoader.h"
#include "tests/ui/popups/PopupScene.h"
#include "ui/popups/LoadingErrorPopup.h"
#include "ui/popups/LoadingQuitDialogPopup.h"

using delivery::LoadStatus;
using engine::Handle;
using frame::ScreenViewModelMap;
using namespace screens;

namespace {

// Drives the open-addon screen's view-model on a bare template, with recording doubles at its
// edges and a loader whose end each test chooses. Enter copies the template, builds the view-model
// and steps frames until a copy is running or the model has stopped loading. A test then presses
// buttons by name, ends the copy through FinishCopy, and reads the view, the popup hub and the
// recorders. All of it shares one main loop, so work that waits for a frame advances only when the
// loop is stepped. The fixture's destructor ends a visit that is still open and drains the loop
// before its members go.
struct RecordingToaster : engine::android::IToaster {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};
// Plays the system's side of the hand-off: returning from behaviour is a success, throwing from it
// is a failure that the caller has to turn into a message. The count goes up before behaviour
// runs, so a call that throws is counted too.
struct ScriptedOpener : engine::android::IContentOpener {
    std::function<void()> behaviour = [] {};
    int calls = 0;
    void OpenContent(const std::string&) override {
        ++calls;
        behaviour();
    }
};
// Keeps the whole intent, so that a test can read the text put into its extras.
struct RecordingChooser : engine::android::IShareChooser {
    std::vector<engine::android::ShareIntent> shared;
    void Share(const engine::android::ShareIntent& intent) override { shared.push_back(intent); }
};

// Answers "en" whatever the machine's language is and drops what is saved, so one test's language
// can't reach the next. English() and the literal titles in the tests rely on this.
struct MemoryLocaleStore final : engine::ILocaleStore {
    std::optional<std::string> LoadSelectedLocale() override { return "en"; }
    void SaveSelectedLocale(const std::string&) override {}
};

class OpenAddonScreenTest : public ::testing::Test {
protected:
    // Localization is made current and run to the end of its initialization before the template
    // gets its localized title, so the texts of the screen and the expected messages resolve
    // against a ready locale.
    OpenAddonScreenTest() {
        engine::LocalizationOptions options;
        options.contentRoots = {std::filesystem::path(APP_SOURCE_DIR) / "content"};
        options.store = std::make_shared<MemoryLocaleStore>();
        localization = engine::LocalizationSettings::Create(std::move(options));
        engine::LocalizationSettings::SetCurrent(localization);
        auto ready = localization->InitializationOperation();
        engine::RunUntilComplete(loop, ready);

        // A template with just the widgets the tests touch. The object names matter: Tap and Shown
        // find widgets by them, and a view field whose name isn't found stays empty, which the
        // display test near the end makes use of.
        viewTemplate = scene.CreateTemplate("OpenAddonScreenView");
        for (const char* name :
             {"backButton", "openAddonButton", "rateUsButton", "shareButton", "backToAddons"})
            scene.CreateGameObject(name, viewTemplate.Get())->AddComponent<engine::Button>();
        scene.CreateGameObject("progressValueText", viewTemplate.Get())->AddComponent<engine::Text>();
        scene.CreateGameObject("progressBar", viewTemplate.Get())->AddComponent<engine::Image>();
        auto title = scene.CreateGameObject("titleText", viewTemplate.Get());
        title->AddComponent<engine::Text>();
        title->AddComponent<engine::LocalizedText>()->SetReference({"UI", OpenAddonScreenView::kInstallingEntry});
        auto name = scene.CreateGameObject("addonNameText", viewTemplate.Get());
        name->AddComponent<engine::Text>();
        auto store = scene.CreateGameObject("gameStoreButton", viewTemplate.Get());
        store->AddComponent<engine::Button>();
        // Starts hidden, so that finding it active later proves that the missing-game failure
        // switched it on.
        store->SetActive(false);
        // This id comes back as the id parameter of the store link that the hand-off test expects.
        viewTemplate->AddComponent<OpenAddonScreenView>()->gamePackageId = "game.id";
        popups.Bind(container);
        container.Build();
        // The factory runs for each new copy, so loader points at the latest one and copies tells
        // a retry's loader from the finished one before it. The file goes under the test's
        // temporary folder, where removing it harms nothing else.
        model->SetLoaderFactory([this](const std::string& key) {
            loader =
                std::make_shared<screen_tests::ScriptedAddonLoader>(key, folder / "FillData" / "v1" / key);
            ++copies;
            return loader;
        });
    }
    // The order matters: the visit ends while popups and loop still work, the view-model goes
    // next, and outstanding work is drained before the catalogue's executor is disposed. The
    // current localization is static, so it is cleared for the next test. A test that has reset vm
    // itself skips the visit and the disposal.
    ~OpenAddonScreenTest() override {
        EndVisit();
        // The fake ads keep what they were handed; the way back holds its view-model.
        popups.fakeAds->inter.clear();
        popups.fakeAds->reward.clear();
        if (vm) vm->Dispose();
        engine::RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        loop.Step(0.01);
        provider->ObjectsListCommandExecutor()->Dispose();
        engine::LocalizationSettings::SetCurrent(nullptr);
    }

    // Starts a visit and returns with the copy running, or with the model no longer loading when
    // there was nothing to copy. The second condition is what ends the wait for an add-on without
    // a file, where no loader ever runs. The default parameter is add-on 1; a test may call this
    // again once the former view-model is disposed.
    void Enter(std::any param = 1) {
        auto copy =
            scene.Instantiate(*viewTemplate->GetComponent<OpenAddonScreenView>(), popups.saveZone.Get());
        view = copy;
        vm = std::make_shared<OpenAddonScreenViewModel>(
            machine, model, view, popups.hub, popups.fakeAds,
            std::make_shared<device::NativeMessageBoxWrapper>(toaster), review, chooser,
            std::make_shared<device::StorePage>());
        // Through the navigation's contract, which takes a parameter of any type.
        entering = static_cast<frame::IScreenViewModel&>(*vm).Enter(std::move(param));
        RunUntil([&] { return (loader && loader->running) || !model->IsLoading(); });
    }
    // Ends the visit as a user would, so that no screen is left waiting when the test ends: leave by
    // back-to-add-ons, confirming in the quit dialog, closing any other popup, answering the ads.
    void EndVisit() {
        // Each round does one thing a user could do and then gives it time. Leaving during a copy
        // takes two of them: the tap that brings up the quit dialog, then its confirmation. The
        // limit of six makes a screen that won't leave fail the expectation below instead of
        // looping for ever.
        for (int round = 0; round < 6 && vm && !entering.IsCompleted(); ++round) {
            if (popups.hub->CurrentPopup.As<ui::LoadingQuitDialogPopup>())
                TapOnPopup("closePageButton");
            else if (popups.hub->CurrentPopup)
                popups.hub->CloseCurrentPopup().Forget();
            else
                Tap("backToAddons");
            Frames(30);
            // NotReady stands for an ad that could not be shown; the screen goes on to its next
            // screen all the same. The list is cleared afterwards so that the next round doesn't
            // answer the same callback twice.
            for (auto& callback : popups.fakeAds->inter) callback(ads::AdsResult::NotReady);
            popups.fakeAds->inter.clear();
            Frames(2);
        }
        if (vm) {
            EXPECT_TRUE(entering.IsCompleted());
        }
    }
    // Steps frames of a sixtieth of a second, at most 60 * 20 = 1200 of them, which is 20 seconds
    // of loop time. Giving up is not reported here, so a test checks the awaited state again where
    // it matters.
    template <class Predicate>
    void RunUntil(Predicate done) {
        engine::RunUntil(loop, done, 1.0 / 60.0, 60 * 20);
    }
    // Fixed loop time, not wall time: 30 frames are half a second, whatever the speed of the
    // machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0 / 60.0);
    }
    void Tap(const char* name) { engine::BindWidget<engine::Button>(view->gameObject(), name)->Press(); }
    // Presses a button of the popup on top. A failed ASSERT returns from this helper only, so the
    // calling test goes on and reports its own expectations as well.
    void TapOnPopup(const char* name) {
        auto* popup = popups.hub->CurrentPopup.TryGet();
        ASSERT_NE(popup, nullptr);
        engine::BindWidget<engine::Button>(popup->gameObject(), name)->Press();
    }
    bool OpenShown() const { return view->openAddonButton->gameObject().activeSelf(); }
    std::string Percent() const { return view->progressValueText->text(); }
    std::string Shown(const char* widget) const {
        return engine::BindWidget<engine::Text>(view->gameObject(), widget)->text();
    }
    // Ends the running copy: the loader sees the status on a later frame, writes the file if it is
    // Success, and answers the model. It acts on the current loader, so after a retry a test has
    // to wait until the new one runs; otherwise the status would go to a loader that has already
    // finished.
    void FinishCopy(LoadStatus status) {
        loader->finish = status;
        RunUntil([&] { return !model->IsLoading(); });
        Frames(30);  // the display's animation
    }
    // The expected text of a message entry. It is empty when the lookup does not complete at once,
    // and a comparison with an empty text could then hold for the wrong reason; the hand-off test
    // therefore checks that one entry is not empty.
    static std::string English(const char* entry) {
        auto task = engine::LocalizedStringReference{"Messages", entry}.GetLocalizedStringAsync();
        return task.IsCompleted() ? task.Result() : std::string();
    }

    // Members are built in this order and destroyed in reverse. The folder outlives all that keeps
    // files in it, the stage comes before the references into it, and provider and opener come
    // before the model that takes them.
    testsupport::TempFolder folder;
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    std::shared_ptr<engine::LocalizationSettings> localization;
    engine::Container& container = stage.container;
    popup_tests::PopupScene popups{stage};
    // Records the requested screens with their parameters instead of switching, so a test can
    // check where the screen wanted to go.
    std::shared_ptr<testsupport::RecordingStateMachine> machine =
        std::make_shared<testsupport::RecordingStateMachine>(ScreenViewModelMap::OpenAddonPage);
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider =
        testsupport::OpenSampleCatalogue(loop, folder);
    std::shared_ptr<ScriptedOpener> opener = std::make_shared<ScriptedOpener>();
    std::shared_ptr<OpenAddonScreenModel> model = std::make_shared<OpenAddonScreenModel>(
        provider,
        std::make_shared<device::AddonOpener>(std::make_shared<device::AndroidContentOpenerWrapper>(opener)));
    std::shared_ptr<RecordingToaster> toaster = std::make_shared<RecordingToaster>();
    std::shared_ptr<RecordingChooser> chooser = std::make_shared<RecordingChooser>();
    // This page differs from the default StorePage given to the view-model in Enter, so the link a
    // button produces shows which of the two it used: rating uses this one, sharing the default.
    std::shared_ptr<device::InAppReview> review =
        std::make_shared<device::InAppReview>(std::make_shared<engine::Preferences>(folder / "prefs.json"),
                                              device::StorePage("https://h", "app.id"));
    Handle<engine::GameObject> viewTemplate;
    // The copy made by the latest Enter, not the template; each new visit replaces it.
    Handle<OpenAddonScreenView> view;
    std::shared_ptr<OpenAddonScreenViewModel> vm;
    // Null until a copy is first created, which is why the waits test the pointer before they read
    // running.
    std::shared_ptr<screen_tests::ScriptedAddonLoader> loader;
    int copies = 0;
    // The task of the current visit. It completes when the screen leaves, so "not completed" means
    // that the user is still on it.
    engine::Task<void> entering;
};

}  // namespace

// The expected values are those of (e^x - 1) / (e - 1). For 0.5 that is 0.6487 / 1.7183 = 0.3775,
// shown as "37". Truncation shows best at 0.9: 84.95 gives "84" where rounding would give "85", so
// 100 is not displayed before the copy is whole.
TEST(OpenAddonProgressTest, TheDisplayFollowsTheExponentialCurveAndTruncates) {
    struct Case {
        float raw, shown;
        const char* text;
    };
    const Case cases[] = {{0.f, 0.f, "0"},
                          {0.25f, 0.1652962f, "16"},
                          {0.5f, 0.3775407f, "37"},
                          {0.9f, 0.8494550f, "84"},
                          {1.f, 1.f, "100"}};
    // Below the whole range, so that the first case, 0, also passes the strictly-greater check.
    float previous = -1.f;
    for (const auto& c : cases) {
        const float shown = OpenAddonScreenViewModel::CalculateExponentialProgress(c.raw);
        EXPECT_NEAR(shown, c.shown, 1e-6f) << c.raw;
        EXPECT_EQ(OpenAddonScreenView::PercentText(shown), c.text) << c.raw;
        EXPECT_GT(shown, previous);
        // The small tolerance is for the two ends, where the curve meets the raw value.
        EXPECT_LE(shown, c.raw + 1e-6f);  // below the raw value: slow at first
        previous = shown;
    }
}

// One visit from the start of the copy to the hand-off. The loader reports 0.5 a frame after it
// starts and then waits, so the display can settle on the curve's value for a half before the test
// ends the copy.
TEST_F(OpenAddonScreenTest, ACopyClimbsTo100ThenOpenHandsTheFileOverAndEachFailureOfTheHandOffIsTold) {
    engine::LogCapture log;
    Enter(1);
    EXPECT_FALSE(OpenShown());
    Frames(30);
    EXPECT_EQ(Percent(), "37");  // half the copy
    EXPECT_NEAR(view->progressBar->fillAmount(), 0.3775407f, 1e-4f);
    FinishCopy(LoadStatus::Success);
    EXPECT_EQ(Percent(), "100");
    EXPECT_TRUE(OpenShown());
    EXPECT_TRUE(view->rateUsButton->gameObject().activeSelf());
    EXPECT_FALSE(popups.hub->CurrentPopup);
    EXPECT_TRUE(toaster->shown.empty());

    // The opener's default behaviour returns normally, so this tap is the success case: one call,
    // a log line, no toast and no store button.
    Tap("openAddonButton");
    EXPECT_EQ(opener->calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Addon downloaded successfully"));
    EXPECT_TRUE(toaster->shown.empty());
    EXPECT_FALSE(view->gameStoreButton->gameObject().activeSelf());

    struct Case {
        const char* what;
        std::function<void()> behaviour;
        bool removeFile;
        const char* message;
    };
    // Only ActivityNotFoundException is told as a missing game; another Java exception and the
    // engine's own NotSupported both end in the general message. The case that removes the file
    // has to be last, since the file stays gone for whatever follows.
    const Case cases[] = {
        {"game missing",
         [] { throw engine::android::AndroidError("android.content.ActivityNotFoundException", "x"); }, false,
         "MineNotInstalled"},
        {"other error", [] { throw engine::android::AndroidError("java.lang.SecurityException", "denied"); },
         false, "UnknownError"},
        {"not supported", [] { throw engine::NotSupported("no plugin"); }, false, "UnknownError"},
        {"file removed", [] {}, true, "FileMissing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toaster->shown.clear();
        opener->behaviour = c.behaviour;
        // The model still holds the path after the copy, so only a look at the disk during the tap
        // can find the loss. The opener would succeed in this case, so the message can't come from
        // it.
        if (c.removeFile) std::filesystem::remove(*model->PathToAddon());
        Tap("openAddonButton");
        Frames(2);
        // Comparing the whole list also proves that one tap gives one toast.
        EXPECT_EQ(toaster->shown, (std::vector<std::string>{English(c.message)}));
    }
    // The game-missing message came with the button to the game's store page.
    ASSERT_TRUE(view->gameStoreButton->gameObject().activeSelf());
    std::vector<std::string> urls;
    // The handler is shared by the whole process and captures a local by reference, so it is taken
    // off again right after the tap.
    engine::UrlOpener::SetHandler([&](const std::string& url) { urls.push_back(url); });
    Tap("gameStoreButton");
    engine::UrlOpener::SetHandler({});
    EXPECT_EQ(urls, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=game.id"}));
    EXPECT_FALSE(English("FileMissing").empty());
    EXPECT_FALSE(entering.IsCompleted());  // the screen stays after every hand-off
}

// The title depends on how the copy ended, while the add-on's name stays through a failure and a
// retry.
TEST_F(OpenAddonScreenTest, TheScreenNamesTheAddonAndItsTitleTurnsToInstalledOnlyWhenTheCopyIsWhole) {
    Enter(1);
    // The name is not there as soon as Enter returns, so the test waits for it before comparing.
    RunUntil([&] { return !Shown("addonNameText").empty(); });
    EXPECT_EQ(Shown("addonNameText"), "Cozy Furniture");
    EXPECT_EQ(Shown("titleText"), "Installing");
    FinishCopy(LoadStatus::DiskIsFull);
    EXPECT_EQ(Shown("titleText"), "Installing");  // a failed copy is not installed
    TapOnPopup("retryButton");
    // The failed loader has set running back to false, so running being true again means that the
    // retry's loader has started.
    RunUntil([&] { return loader && loader->running; });
    FinishCopy(LoadStatus::Success);
    EXPECT_EQ(Percent(), "100");
    EXPECT_EQ(Shown("titleText"), "Installed");
    EXPECT_EQ(Shown("addonNameText"), "Cozy Furniture");
}

// All the failures happen in one visit. Each pass ends with a new copy running, and the next pass
// makes that one fail: the first copy and five retries make six, the last of which succeeds after
// the loop. So no failure may leave anything behind that spoils the next.
TEST_F(OpenAddonScreenTest, EachFailedCopyIsToldInItsMessageWithTheErrorPopupAndRetryStartsAgainFromZero) {
    struct Case {
        LoadStatus status;
        const char* message;
    };
    const Case cases[] = {{LoadStatus::DiskIsFull, "DiskIsFull"},
                          {LoadStatus::NoAccess, "NoAccess"},
                          {LoadStatus::InternalError, "InternalError"},
                          {LoadStatus::ConnectionError, "ConnectionError"},
                          {LoadStatus::UnknownError, "UnknownError"}};
    Enter(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        toaster->shown.clear();
        FinishCopy(c.status);
        EXPECT_EQ(toaster->shown, (std::vector<std::string>{English(c.message)}));
        auto popup = popups.hub->CurrentPopup.As<ui::LoadingErrorPopup>();
        ASSERT_TRUE(popup);
        // The popup names the same cause as the toast.
        ASSERT_TRUE(popup->message);
        // The popup's text may arrive some frames after the popup itself. The wait gives up
        // silently, so the expectation after it is what reports a wrong text.
        RunUntil([&] { return popup->message->currentText() == English(c.message); });
        EXPECT_EQ(popup->message->currentText(), English(c.message));
        EXPECT_FALSE(OpenShown());
        // No path may be offered after a failure, or the screen could hand over a file that isn't
        // whole.
        EXPECT_FALSE(model->PathToAddon());
        const int before = copies;
        TapOnPopup("retryButton");
        // The wait ends as the new loader starts, before its report of a half has moved the
        // display, so the zeros below show the reset and not a value left from the failed copy.
        RunUntil([&] { return copies == before + 1 && loader->running; });
        EXPECT_EQ(Percent(), "0");
        EXPECT_EQ(view->progressBar->fillAmount(), 0.f);
        EXPECT_FALSE(OpenShown());
    }
    FinishCopy(LoadStatus::Success);
    EXPECT_TRUE(OpenShown());
    EXPECT_EQ(Percent(), "100");
}

// The sample catalogue has no file for this id, so the failure comes without a loader having run.
// It must still take the same road as a failed copy: toast, popup and no loading state left on,
// for a loading state would make Back ask its question.
TEST_F(OpenAddonScreenTest, AnAddonWithoutAFileIsAFailureToRetryAndBackThenNeedsNoQuitDialog) {
    Enter(9999);
    RunUntil([&] { return static_cast<bool>(popups.hub->CurrentPopup.As<ui::LoadingErrorPopup>()); });
    Frames(2);
    EXPECT_EQ(toaster->shown, (std::vector<std::string>{English("InternalError")}));
    EXPECT_FALSE(model->IsLoading());
    // The press goes straight to the widget, so it works although the error popup is still up.
    Tap("backButton");
    Frames(2);
    EXPECT_FALSE(popups.hub->CurrentPopup.As<ui::LoadingQuitDialogPopup>());
    ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
}

// The question can be answered by staying or leaving, and can be raised by the button or the back
// key. Staying must leave the copy untouched; leaving cancels it, and a cancelled copy must not be
// told as a failure.
TEST_F(OpenAddonScreenTest, BackDuringTheCopyAsksAndEitherKeepsCopyingOrLeavesQuietlyForThePage) {
    Enter(4);
    Tap("backButton");
    Tap("backButton");  // a second tap while the dialog is up does nothing
    Frames(2);
    ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::LoadingQuitDialogPopup>());
    EXPECT_EQ(popups.hub->popups().size(), 1u);
    TapOnPopup("closeButton");  // stay
    Frames(5);
    EXPECT_TRUE(model->IsLoading());
    EXPECT_TRUE(popups.fakeAds->inter.empty());

    vm->NativeExit();  // the back key: the same question
    Frames(2);
    ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::LoadingQuitDialogPopup>());
    TapOnPopup("closeButton");  // stay again: the back key stays spent for this visit
    Frames(5);
    EXPECT_TRUE(model->IsLoading());
    // The back key works once in a visit, even if the user then stays. The button on the screen
    // has no such limit, as the next tap shows.
    EXPECT_FALSE(vm->CanExit());

    Tap("backButton");
    Frames(2);
    ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::LoadingQuitDialogPopup>());
    TapOnPopup("closePageButton");  // leave
    // Confirming cancels the loader's token; the loader notices on a later frame and answers
    // Cancel, and only then does the model stop loading.
    RunUntil([&] { return !model->IsLoading(); });
    Frames(10);
    EXPECT_FALSE(popups.hub->CurrentPopup.As<ui::LoadingErrorPopup>());
    EXPECT_TRUE(toaster->shown.empty());
    ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
    EXPECT_TRUE(machine->requests.empty());  // the ad first
    // An ad that was not ready still lets the user through to the page.
    popups.fakeAds->inter[0](ads::AdsResult::NotReady);
    Frames(2);
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::AddonPage);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so the
    // assertion below can report it.
    const auto* param = std::any_cast<screens::AddonPageParam>(&machine->requests[0].param);
    ASSERT_NE(param, nullptr);
    // The page gets the id this visit was entered with, 4, and the list as its second value.
    EXPECT_EQ(*param, (screens::AddonPageParam{4, ScreenViewModelMap::AddonList}));
    EXPECT_TRUE(entering.IsCompleted());  // the navigation completes at once
}

// With the copy over there is nothing to ask about, so the first tap starts the leave at once.
// Later taps, on either button, must add neither a second ad nor a second request.
TEST_F(OpenAddonScreenTest, AfterTheCopyBackGoesStraightToOneAdAndBackToAddonsToTheListWithout) {
    Enter(2);
    FinishCopy(LoadStatus::Success);
    Tap("backButton");
    Tap("backButton");
    Frames(2);
    EXPECT_FALSE(popups.hub->CurrentPopup);
    EXPECT_EQ(popups.fakeAds->inter.size(), 1u);
    Tap("backToAddons");  // the first leave is under way
    EXPECT_TRUE(machine->requests.empty());
    // The request is made inside the callback, so no frame is stepped before it is checked.
    popups.fakeAds->inter[0](ads::AdsResult::Watched);
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::AddonPage);
}

TEST_F(OpenAddonScreenTest, BackToAddonsGoesToTheListWithoutAnAd) {
    Enter(2);
    FinishCopy(LoadStatus::Success);
    Tap("backToAddons");
    Frames(2);
    EXPECT_TRUE(popups.fakeAds->inter.empty());
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::AddonList);
    EXPECT_TRUE(entering.IsCompleted());
}

// Disposal only requests the cancellation; the loader sees it on its next frame, hence the frames
// before the check. Resetting vm also makes the destructor skip EndVisit, since there is no screen
// left to leave.
TEST_F(OpenAddonScreenTest, DisposingTheScreenCancelsARunningCopy) {
    Enter(4);
    ASSERT_TRUE(loader->running);
    vm->Dispose();
    vm.reset();
    Frames(30);
    EXPECT_FALSE(loader->running);  // the copy saw its cancellation and stopped
    EXPECT_TRUE(toaster->shown.empty());
    EXPECT_FALSE(popups.hub->CurrentPopup);
}

// Each pass leaves out one of the two display widgets. With both present half a second is enough
// to reach the value, as the hand-off test shows; with one alone it takes a full second.
TEST_F(OpenAddonScreenTest, WithOnlyTheBarOrOnlyThePercentageTheDisplayTakesASecond) {
    for (const char* missing : {"progressValueText", "progressBar"}) {
        SCOPED_TRACE(missing);
        engine::GameObject* widget = nullptr;
        for (int i = 0; i < viewTemplate->childCount(); ++i)
            if (viewTemplate->GetChild(i)->name() == missing) widget = viewTemplate->GetChild(i);
        ASSERT_NE(widget, nullptr);
        // The name is changed on the template, before Enter copies it, and put back at the end of
        // the pass. Without that the second pass would lack both widgets.
        widget->SetName("unused");  // the copy's optional widget stays empty
        Enter(1);
        ASSERT_EQ(static_cast<bool>(view->progressBar), std::string(missing) != "progressBar");
        ASSERT_EQ(static_cast<bool>(view->progressValueText), std::string(missing) != "progressValueText");
        // Half the copy is 0.3775 on the display: about half of it after half a second, all after one.
        auto shown = [&] {
            return view->progressBar ? view->progressBar->fillAmount()
                                     : std::stof(view->progressValueText->text()) / 100.f;
        };
        // 31 frames are about 0.52 seconds, so roughly 0.52 * 0.3775 = 0.195 is expected, in the
        // middle of the two bounds.
        Frames(31);
        EXPECT_GT(shown(), 0.12f);
        EXPECT_LT(shown(), 0.26f);
        Frames(35);
        // 66 frames in all are 1.1 seconds, past the end of the animation. The tolerance covers
        // the truncated text: "37" reads back as 0.37, which is 0.0075 below the curve's value.
        EXPECT_NEAR(shown(), 0.3775f, 0.011f);
        EndVisit();
        // The visit is over and its view-model gone before the next Enter, so two screens never
        // share the model.
        vm->Dispose();
        vm.reset();
        widget->SetName(missing);
    }
}

// Both buttons lead to the store by different ways: rating opens a link through the process-wide
// handler, sharing passes a text to the chooser.
TEST_F(OpenAddonScreenTest, RateAndShareUseTheStorePage) {
    Enter(1);
    FinishCopy(LoadStatus::Success);
    std::vector<std::string> urls;
    engine::UrlOpener::SetHandler([&](const std::string& url) { urls.push_back(url); });
    Tap("rateUsButton");
    engine::UrlOpener::SetHandler({});
    // The review's page is the one the fixture gave it.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://h/store/apps/details?id=app.id"}));
    Tap("shareButton");
    RunUntil([&] { return !chooser->shared.empty(); });
    ASSERT_EQ(chooser->shared.size(), 1u);
    // The add-on by name, in the language shown, and the store link.
    EXPECT_EQ(chooser->shared[0].Extra(engine::android::ShareIntent::ExtraText),
              "Check out “Cozy Furniture” in the add-on catalogue: " + device::StorePage().Url());
}
