/*
 * Runs the start-up screen on a simulated main loop, from the first frame through loading the
 * catalogue to the main menu. A scripted loader decides how each catalogue copy ends, and a fake
 * ads service holds the interstitial's callback until the test calls it, so failures, retries and
 * ad results happen exactly when a test wants them. The tests step the loop, then read the view
 * model, the splash widgets, the popup hub and the state machine. The first step must come before
 * the view model is asked for.
 */
#include <gtest/gtest.h>

#include "support/TestCatalogue.h"

#include <filesystem>
#include <fstream>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "delivery/IFileLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "screens/bootstrap/StartGameScreenInstaller.h"
#include "screens/bootstrap/StartGameScreenViewModel.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "support/FileFaults.h"
#include "support/ScreenStage.h"
#include "tests/screens/bootstrap/ScriptedCatalogueLoader.h"
#include "tests/ui/popups/PopupScene.h"
#include "ui/sound/AudioSystem.h"

using engine::Handle;
using namespace screens;
using delivery::LoadStatus;
using frame::ScreenViewModelMap;

namespace {

// Builds the splash, a main menu template, the state machine and the container for each test,
// without stepping the loop. A test can therefore still change the loader's script or the view
// before the first frame starts the screen.
class BootstrapScreenTest : public ::testing::Test {
protected:
    // The order matters: the installers receive their views and the bindings are made before
    // InstallFrom is handed the Systems object, and Build comes last.
    BootstrapScreenTest() {
        // The path the loader reports points at a real, empty catalogue, so opening it succeeds
        // unless a test redirects the path.
        loader->path = folder / "objectsList.db";
        testsupport::CreateEmptyCatalogue(loader->path);

        // The splash as it stands in the scene, its widgets named as the view's fields.
        auto splash = scene.CreateGameObject("StartGameScreenView", popups.saveZone.Get());
        for (const char* name : {"startBgImage", "progressBarFillImage"})
            scene.CreateGameObject(name, splash.Get())->AddComponent<engine::Image>();
        for (const char* name :
             {"progressValueText", "progressStatusText", "splashTooltipsText", "versionText"})
            scene.CreateGameObject(name, splash.Get())->AddComponent<engine::Text>();
        scene.CreateGameObject("continueButton", splash.Get())->AddComponent<engine::Button>();
        view = splash->AddComponent<StartGameScreenView>();

        // The menu is a template, not a live object under the save zone. A MainMenuScreenView
        // found there later must therefore have been created by the move to the main menu.
        auto menuTemplate = scene.CreateTemplate("MainMenuScreenView");
        for (const char* name : {"addonListButton", "favoritesButton", "instructionButton", "settingsButton"})
            scene.CreateGameObject(name, menuTemplate.Get())->AddComponent<engine::Button>();
        auto menuView = menuTemplate->AddComponent<MainMenuScreenView>();

        auto systems = scene.CreateGameObject("Systems");
        machine = systems->AddComponent<frame::ScreenStateMachine>();
        audio = systems->AddComponent<ui::AudioSystem>();
        auto startInstaller = systems->AddComponent<StartGameScreenInstaller>();
        startInstaller->startGameScreenView = view;
        auto menuInstaller = systems->AddComponent<MainMenuScreenInstaller>();
        menuInstaller->mainMenuScreenView = menuView;

        container.Bind<frame::IScreenStateMachine, frame::ScreenStateMachine>()
            .FromInstance(*machine)
            .NonLazy();
        container.Bind<frame::ScreenTypeMapper>().AsSingle().NonLazy();
        popups.Bind(container);
        container.Bind<catalogue::DataBaseCommandExecutorsProvider>().FromInstance(provider);
        container.Bind<frame::TestLongInitializationService>().AsSingle();
        container.Bind<ui::AudioSystem>().FromInstance(*audio);
        container.InstallFrom(*systems);
        container.Build();
    }
    // The executor is null when the copy failed and was never retried, hence the check. This body
    // runs before the members are destroyed, and the temporary folder, declared first, goes last,
    // so the catalogue is disposed while its folder still exists.
    ~BootstrapScreenTest() override {
        if (provider->ObjectsListCommandExecutor()) provider->ObjectsListCommandExecutor()->Dispose();
    }

    // Null when the current view model is not the start screen's, so callers check it before use.
    std::shared_ptr<StartGameScreenViewModel> ViewModel() const {
        return std::dynamic_pointer_cast<StartGameScreenViewModel>(machine->CurrentViewModel());
    }
    // The view handle turns false once the splash is destroyed; testing it first keeps this usable
    // after the screen has left.
    bool ContinueShown() const { return view && view->continueButton->gameObject().activeSelf(); }
    std::string Percent() const { return view->progressValueText->text(); }
    float Fill() const { return view->progressBarFillImage->fillAmount(); }
    double Now() { return loop.GameClock().Time(); }
    // Waits for a condition instead of a fixed number of frames. The call inside must be
    // qualified, because a plain RunUntil would find this member rather than the engine's
    // function.
    template <class Predicate>
    void RunUntil(Predicate done) {
        engine::RunUntil(loop, done, testsupport::ScreenStage::kFrame, 60 * 30);
    }
    // Converts to false while no loading error popup is current, which is what the tests wait on
    // before pressing its retry button.
    Handle<ui::LoadingErrorPopup> ErrorPopup() const {
        return popups.hub->CurrentPopup.As<ui::LoadingErrorPopup>();
    }

    // Declaration order is construction order: the references below need the stage, the popups are
    // built from it, and the provider takes the loader.
    testsupport::TempFolder folder;
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    popup_tests::PopupScene popups{stage};
    std::shared_ptr<screen_tests::ScriptedCatalogueLoader> loader =
        std::make_shared<screen_tests::ScriptedCatalogueLoader>();
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider =
        std::make_shared<catalogue::DataBaseCommandExecutorsProvider>(loader);
    Handle<StartGameScreenView> view;
    Handle<frame::ScreenStateMachine> machine;
    Handle<ui::AudioSystem> audio;
};

}  // namespace

TEST_F(BootstrapScreenTest, TheBarShows37AfterTheCatalogueAnd100AfterTheStartUpServiceThenContinueAppears) {
    loop.Step(1.0 / 60.0);
    auto vm = ViewModel();
    ASSERT_TRUE(vm);
    EXPECT_EQ(popups.fakeAds->bannerHides, 1);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Percent(), "0");
    EXPECT_EQ(Fill(), 0.f);

    // Back during start-up changes nothing and is not asked again.
    vm->NativeExit();
    EXPECT_FALSE(vm->CanExit());

    // "ServerSetup" copies and opens the catalogue: 0.5 raw, 0.3775 on the bar, "37".
    RunUntil([&] { return vm->exponentialProgress() > 0.f; });
    // The value equals (e^0.5 - 1) / (e - 1) = 0.64872 / 1.71828. The text cuts 37.754 down to 37
    // instead of rounding it to 38.
    EXPECT_FLOAT_EQ(vm->exponentialProgress(), 0.3775407f);
    RunUntil([&] { return Percent() == "37"; });
    // The text reads 37 from 0.37 on, before the fill has reached 0.37754. One long step lets the
    // bar settle, and it has to stay shorter than the second command's 2 s wait or the progress
    // would move on.
    loop.Step(1.1);
    EXPECT_EQ(Percent(), "37");
    EXPECT_NEAR(Fill(), 0.3775407f, 1e-6f);
    EXPECT_TRUE(provider->IsInitialized());

    // "First Service" waits 2 s: then 1.0 and "100"; continue one second after that.
    RunUntil([&] { return vm->exponentialProgress() == 1.f; });
    // Taken on the frame where the progress reaches 1; the 0.05 s tolerance below absorbs the
    // frame steps.
    const double lastCommand = Now();
    RunUntil([&] { return ContinueShown(); });
    EXPECT_NEAR(Now() - lastCommand, 1.0, 0.05);
    EXPECT_EQ(Percent(), "100");
    EXPECT_EQ(Fill(), 1.f);
    EXPECT_TRUE(popups.hub->popups().empty());
    EXPECT_EQ(vm->loadResult(), LoadStatus::Success);
    EXPECT_EQ(popups.fakeAds->bannerShows, 0);  // hidden for the whole screen
}

TEST_F(BootstrapScreenTest, AFailedCopyOpensTheErrorPopupAndRetryStartsAgainFromAnEmptyBar) {
    // One scripted status covers only the first load; the retry then succeeds.
    loader->statuses = {LoadStatus::NoAccess};
    loop.Step(1.0 / 60.0);
    auto vm = ViewModel();
    RunUntil([&] { return static_cast<bool>(ErrorPopup()); });
    EXPECT_EQ(vm->loadResult(), LoadStatus::NoAccess);
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(provider->ObjectsListCommandExecutor());  // nothing to open after a failed copy
    RunUntil([&] { return Percent() == "100"; });          // both commands ran

    std::string percentAtRetry;
    // Starts at -1, a value no bar shows, so a 0 afterwards can only have been read inside the
    // load hook.
    float fillAtRetry = -1.f;
    // Samples the bar at the moment the second load begins. It stood at 100 before the retry, so
    // reading 0 here shows that the reset comes ahead of the load and not after it.
    loader->onLoad = [&] {
        percentAtRetry = Percent();
        fillAtRetry = Fill();
    };
    ErrorPopup()->retryButton->Press();
    RunUntil([&] { return ContinueShown(); });
    EXPECT_EQ(loader->loads, 2);
    EXPECT_EQ(percentAtRetry, "0");  // reset before the new run started
    EXPECT_EQ(fillAtRetry, 0.f);
    EXPECT_EQ(Percent(), "100");
    EXPECT_EQ(vm->loadResult(), LoadStatus::Success);
    EXPECT_FALSE(popups.hub->CurrentPopup);
}

// Unlike a failed copy, which leaves no executor, this failure leaves one that exists but is not
// open. The loader reports success, so the InternalError has to come from the opening step.
TEST_F(BootstrapScreenTest, ACatalogueThatDoesNotOpenBecomesAnInternalErrorAndTheRetryGetsAFreshExecutor) {
    engine::LogCapture log;
    loader->path = folder / "missing" / "objectsList.db";  // copied, says the loader, but cannot be opened
    loop.Step(1.0 / 60.0);
    auto vm = ViewModel();
    RunUntil([&] { return static_cast<bool>(ErrorPopup()); });
    EXPECT_EQ(vm->loadResult(), LoadStatus::InternalError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ServerSetup"));
    EXPECT_FALSE(provider->IsInitialized());
    // Held on to so that the executor after the retry can be told apart from this one.
    auto halfMade = provider->ObjectsListCommandExecutor();
    ASSERT_TRUE(halfMade);
    EXPECT_FALSE(halfMade->IsOpen());

    loader->path = folder / "objectsList.db";
    ErrorPopup()->retryButton->Press();
    RunUntil([&] { return ContinueShown(); });
    EXPECT_EQ(vm->loadResult(), LoadStatus::Success);
    ASSERT_TRUE(provider->ObjectsListCommandExecutor());
    EXPECT_NE(provider->ObjectsListCommandExecutor(), halfMade);
    EXPECT_TRUE(provider->ObjectsListCommandExecutor()->IsOpen());
}

// Adds an ad result as the parameter, so the same continue flow runs once for each way an
// interstitial can end.
class BootstrapContinueTest : public BootstrapScreenTest,
                              public ::testing::WithParamInterface<ads::AdsResult> {};

TEST_P(BootstrapContinueTest, ContinuePlaysAnInterstitialAndOpensTheMainMenuWhateverItsResult) {
    loop.Step(1.0 / 60.0);
    RunUntil([&] { return ContinueShown(); });
    auto background = view->startBgImage;
    view->continueButton->Press();
    view->continueButton->Press();  // a double tap asks for one ad
    ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
    // Half a second of frames with the ad still unanswered: the background fades, yet the screen
    // stays on Bootstrap until the callback arrives.
    for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60.0);
    EXPECT_LT(background->color().a, 0.01f);  // the splash background faded out
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Bootstrap);

    // Answers the ad by calling the callback that the fake stored when continue was pressed.
    popups.fakeAds->inter.front()(GetParam());
    RunUntil([&] { return machine->CurrentMapScreen() == ScreenViewModelMap::MainMenu; });
    loop.Step(1.0 / 60.0);
    EXPECT_FALSE(view);  // the splash is destroyed when it leaves
    EXPECT_EQ(popups.fakeAds->bannerShows, 1);
    // A count of one means the splash is gone and the menu is the only screen; it also guards the
    // GetChild(0) below.
    ASSERT_EQ(popups.saveZone->childCount(), 1);
    EXPECT_TRUE(popups.saveZone->GetChild(0)->GetComponent<MainMenuScreenView>());
}

// The result's name becomes part of the test name, so ToString must give each value a distinct
// name of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryResult, BootstrapContinueTest,
                         ::testing::Values(ads::AdsResult::Watched, ads::AdsResult::NotWatched,
                                           ads::AdsResult::NotReady, ads::AdsResult::Error),
                         [](const auto& info) { return std::string(ads::ToString(info.param)); });

TEST_F(BootstrapScreenTest, TheBannerComesBackOnlyOnceTheSplashHasFinishedHiding) {
    // This animation finishes only when the test completes its hide task, which freezes the splash
    // halfway through leaving. It is attached before the first step so that the screen starts with
    // it.
    auto animation = view->gameObject().AddComponent<popup_tests::ManualAnimation>();
    view->animationElement = animation.Get();
    loop.Step(1.0 / 60.0);
    RunUntil([&] { return ContinueShown(); });
    view->continueButton->Press();
    ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
    popups.fakeAds->inter.front()(ads::AdsResult::Watched);
    for (int i = 0; i < 5; ++i) loop.Step(1.0 / 60.0);
    // Also guards the dereference below: the hide task is there only once hiding has begun.
    ASSERT_TRUE(animation->hide);  // the splash is hiding
    EXPECT_EQ(popups.fakeAds->bannerShows, 0);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Bootstrap);

    // Completing the task releases the transition; only now may the banner return and the main
    // menu open.
    animation->hide->TrySetResult();
    RunUntil([&] { return machine->CurrentMapScreen() == ScreenViewModelMap::MainMenu; });
    EXPECT_EQ(popups.fakeAds->bannerShows, 1);
}

namespace {

// The tweening set-up that every start-up applies.
void ExpectStartUpTweenSettings(const engine::TweenSettings& s) {
    EXPECT_EQ(s.tweenCapacity, 240);
    EXPECT_EQ(s.sequenceCapacity, 30);
    EXPECT_FALSE(s.logWarnings);
    EXPECT_TRUE(s.defaultAutoKill);
    EXPECT_TRUE(s.defaultRecyclable);
    EXPECT_TRUE(s.useSmoothDeltaTime);
}

}  // namespace

TEST_F(BootstrapScreenTest, EveryStartUpSetsUpTheTweensAgainIncludingTheRetry) {
    auto& tweens = engine::TweenManager::For(loop);
    const engine::TweenSettings defaults;
    // Confirms that the settings differ from the start-up ones beforehand, otherwise the later
    // checks could pass without start-up having set anything.
    ASSERT_EQ(tweens.settings().tweenCapacity, defaults.tweenCapacity);
    ASSERT_FALSE(tweens.settings().defaultRecyclable);
    loader->statuses = {LoadStatus::NoAccess};
    loop.Step(1.0 / 60.0);
    // Checked after a single frame, so the settings must be in place as soon as the screen starts,
    // not once loading is over.
    ExpectStartUpTweenSettings(tweens.settings());

    RunUntil([&] { return static_cast<bool>(ErrorPopup()); });
    tweens.Configure(defaults);  // whatever changed them meanwhile, the retry sets them up again
    ErrorPopup()->retryButton->Press();
    RunUntil([&] { return ContinueShown(); });
    EXPECT_EQ(loader->loads, 2);
    ExpectStartUpTweenSettings(tweens.settings());
}
