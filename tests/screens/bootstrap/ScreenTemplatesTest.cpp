#include <string>

#include "catalogue_store/DataBaseCommandExecutorsProvider.h"
#include "engine/core/LogCapture.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/services/TestLongInitializationService.h"
#include "screens/bootstrap/StartGameScreenInstaller.h"
#include "screens/bootstrap/StartGameScreenInstaller.h"
#include "screens/bootstrap/StartGameScreenView.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenView.h"
#include "support/FileFaults.h"
#include "support/TemplateStage.h"
#include "tests/screens/bootstrap/ScriptedCatalogueLoader.h"
#include "tests/ui/popups/PopupScene.h"
#include "ui/sound/AudioSystem.h"

using namespace screens;

namespace {

class ScreenTemplatesTest : public ::testing::TestWithParam<std::string> {
protected:
    void Frames(int count) { stage.Frames(count); }

    // The parameter selects the language. The callback registers the components of both screens,
    // which the stored templates need before they can be loaded.
    testsupport::TemplateStage stage{GetParam(), [](engine::ComponentRegistry& r) {
                                         RegisterStartGameScreenComponents(r);
                                         RegisterMainMenuScreenComponents(r);
                                     }};
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    // Declared after the stage, so it listens from the moment the stage is ready and covers the
    // loading and binding done in the test bodies.
    engine::LogCapture log;
};

}  // namespace

TEST_P(ScreenTemplatesTest, TheSplashBindsItsWidgetsAndFitsItsTexts) {
    // Loads the splash directly as a live object under the save zone, as it stands in the running
    // app. The menu test below loads a template and instantiates it instead.
    auto root = stage.loader->LoadLive("templates/screens/StartGameScreenView", stage.saveZone.Get());
    auto view = root->GetComponent<StartGameScreenView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->progressBarFillImage && view->progressValueText);
    EXPECT_FALSE(view->progressStatusText);  // the status would only say "No loadingStatus"
    EXPECT_TRUE(view->animationElement);
    auto showing = view->Show();
    // The splash has an animation element, yet showing it completes without a single frame: it has
    // to be visible from the start.
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_FALSE(view->continueButton->gameObject().activeSelf());
    // Puts the splash in a state with the bar, the percentage and the button all visible, so that
    // the fit check and the snapshot cover them together.
    view->progressBarFillImage->SetFillAmount(0.6f);
    view->progressValueText->SetText("60");
    view->ShowContinueButton();
    // Frames have to pass before measuring, so that the new text and the button take part in the
    // layout.
    Frames(2);
    stage.ExpectTextsFit(*root);
    stage.Snapshot("StartGameScreenView-" + GetParam());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

TEST_P(ScreenTemplatesTest, TheMainMenuBindsItsButtonsAndToggleAndFitsItsTexts) {
    auto stored = stage.loader->LoadTemplate("templates/screens/MainMenuScreenView");
    auto view = scene.Instantiate(*stored->GetComponent<MainMenuScreenView>(), stage.saveZone.Get());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->privacyPolicyButton && view->soundToggle);
    // The argument is the opposite of the toggle: true leaves the toggle off with its "On" object
    // hidden, and false further down shows "On" again.
    view->InitializeToggle(true);
    EXPECT_FALSE(view->soundToggle->isOn());
    EXPECT_FALSE(view->soundToggle->gameObject().Find("On")->activeSelf());
    auto showing = view->Show();
    // Unlike the splash, the menu takes some frames to show, so the task is checked only after
    // thirty of them.
    Frames(30);
    EXPECT_TRUE(showing.IsCompleted());
    stage.ExpectTextsFit(view->gameObject());
    stage.Snapshot("MainMenuScreenView-" + GetParam());
    view->InitializeToggle(false);
    EXPECT_TRUE(view->soundToggle->gameObject().Find("On")->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

// The whole start of the app on the real templates: a failed copy, the error popup, retry, continue
// through the interstitial, and the main menu.
TEST_P(ScreenTemplatesTest, TheStartRunsOnTheTemplatesFromSplashThroughTheErrorPopupToTheMainMenu) {
    testsupport::TempFolder folder;
    auto loader = std::make_shared<screen_tests::ScriptedCatalogueLoader>();
    loader->path = folder / "objectsList.db";
    testsupport::CreateEmptyCatalogue(loader->path);
    loader->statuses = {delivery::LoadStatus::DiskIsFull};
    auto provider = std::make_shared<catalogue::DataBaseCommandExecutorsProvider>(loader);
    auto ads = std::make_shared<popup_tests::FakeAds>();

    auto splash = stage.loader->LoadLive("templates/screens/StartGameScreenView", stage.saveZone.Get());
    auto popupTemplate = [&](const std::string& key) {
        return stage.loader->LoadTemplate("templates/popups/" + key);
    };
    auto systems = scene.CreateGameObject("Systems");
    auto machine = systems->AddComponent<frame::ScreenStateMachine>();
    auto hub = systems->AddComponent<ui::PopupHub>();
    auto audio = systems->AddComponent<ui::AudioSystem>();
    systems->AddComponent<StartGameScreenInstaller>()->startGameScreenView =
        splash->GetComponent<StartGameScreenView>();
    systems->AddComponent<MainMenuScreenInstaller>()->mainMenuScreenView =
        stage.loader->LoadTemplate("templates/screens/MainMenuScreenView")
            ->GetComponent<MainMenuScreenView>();

    engine::Container& container = stage.container;
    container.Bind<frame::IScreenStateMachine, frame::ScreenStateMachine>().FromInstance(*machine).NonLazy();
    container.Bind<frame::ScreenTypeMapper>().AsSingle().NonLazy();
    container.Bind<catalogue::DataBaseCommandExecutorsProvider>().FromInstance(provider);
    container.Bind<ui::PopupHub>().FromInstance(*hub);
    container.Bind<ui::AudioSystem>().FromInstance(*audio);
    container.Bind<frame::TestLongInitializationService>().AsSingle();
    container.Bind<ads::IAdsFacade>().FromInstance(ads);
    popup_tests::BindPopupFactories(
        container, *popupTemplate("AdsDialogBoxPopup")->GetComponent<ui::AdsDialogBoxPopup>(),
        *popupTemplate("LoadingQuitDialogPopup")->GetComponent<ui::LoadingQuitDialogPopup>(),
        *popupTemplate("AddonVersionsPopup")->GetComponent<ui::AddonVersionsPopup>(),
        *popupTemplate("LoadingErrorPopup")->GetComponent<ui::LoadingErrorPopup>());
    container.InstallFrom(*systems);
    container.Build();

    // Frames until it holds (animations are tweens, which the loop does not count as pending work).
    auto runUntil = [&](auto done) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) {
            if (loop.OutstandingWork() > 0) loop.WaitForPosted(std::chrono::milliseconds(200));
            Frames(1);
        }
        ASSERT_TRUE(done());
    };
    Frames(1);  // the state machine starts the Bootstrap screen on its first frame
    runUntil([&] { return static_cast<bool>(hub->CurrentPopup.As<ui::LoadingErrorPopup>()); });
    Frames(40);
    stage.ExpectTextsFit(*splash);
    stage.Snapshot("BootstrapLoadingError-" + GetParam());

    scene.Find("retryButton")->GetComponent<engine::Button>()->Press();
    auto view = splash->GetComponent<StartGameScreenView>();
    runUntil([&] { return view->continueButton->gameObject().activeInHierarchy(); });
    EXPECT_EQ(view->progressValueText->text(), "100");
    EXPECT_EQ(loader->loads, 2);

    view->continueButton->Press();
    ASSERT_EQ(ads->inter.size(), 1u);
    ads->inter.front()(ads::AdsResult::Watched);
    runUntil([&] { return !splash; });  // it fades out, then the menu fades in
    Frames(30);
    ASSERT_EQ(stage.saveZone->childCount(), 1);
    auto menu = stage.saveZone->GetChild(0)->GetComponent<MainMenuScreenView>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->gameObject().activeInHierarchy());
    EXPECT_EQ(ads->bannerHides, 1);
    EXPECT_EQ(ads->bannerShows, 1);
    provider->Close();
}

// The parameter itself becomes the end of the test name, so a new language code may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTemplatesTest, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });
