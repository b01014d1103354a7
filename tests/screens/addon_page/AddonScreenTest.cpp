// The add-on page over the sample catalogue: its data, the screenshot strip, the gate of the install
// button per drawn ad, back to the screen that opened it, and the back key with a popup up.

#include <gtest/gtest.h>

#include "catalogue/ICommand.h"
#include "engine/core/AppPaths.h"
#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/serialization/WidgetBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/addon_page/AddonScreenViewModel.h"
#include "support/SampleCatalogue.h"
#include "support/ScreenStage.h"
#include "tests/ui/popups/PopupScene.h"
#include "ui/popups/AddonVersionsPopup.h"
#include "ui/popups/AdsDialogBoxPopup.h"
#include "ui/scrolls/ScrollRectWithEvents.h"
#include "widgets/images/ImageSpriteController.h"

using engine::Handle;
using frame::ScreenViewModelMap;
using namespace screens;

namespace {

// Fixes the language to English and ignores saves, so the expected texts do not depend on the
// machine or on an earlier test.
struct PageLocaleStore final : engine::ILocaleStore {
    std::optional<std::string> LoadSelectedLocale() override { return "en"; }
    void SaveSelectedLocale(const std::string&) override {}
};

// Wraps raw SQL as a catalogue command, so a test can damage or change the sample data before the
// page reads it.
struct SqlStatement final : catalogue::ICommand {
    explicit SqlStatement(std::string text) : text(std::move(text)) {}
    std::string Command() const override { return text; }
    std::string text;
};

// Builds a page template by hand and runs visits on it. Enter creates a view, model and view-model
// for one visit, and EndVisit leaves the page again. Ads are fakes that store their callbacks
// until a test answers them, and navigation is a recorder whose requests are inspected.
class AddonScreenTest : public ::testing::Test {
protected:
    AddonScreenTest() {
        // The screenshots are copied from the sample package into this test's data folder.
        engine::AppPaths::SetPackageFolder(testsupport::SamplePackage());
        engine::AppPaths::SetDataFolder(folder.path());
        engine::LocalizationOptions options;
        options.contentRoots = {std::filesystem::path(APP_SOURCE_DIR) / "content"};
        options.store = std::make_shared<PageLocaleStore>();
        localization = engine::LocalizationSettings::Create(std::move(options));
        // The settings are made current before their initialisation is awaited, and the destructor
        // clears them again, since this is global state shared between tests.
        engine::LocalizationSettings::SetCurrent(localization);
        auto ready = localization->InitializationOperation();
        engine::RunUntilComplete(loop, ready);

        // The page's template as the scene has it, its widgets named as the view's fields.
        viewTemplate = scene.CreateTemplate("AddonScreenView");
        // Each of these objects carries two components: the database label fetches the string, and
        // the Text beside it holds what NameText reads.
        for (const char* name : {"addonNameText", "descriptionText"}) {
            auto label = scene.CreateGameObject(name, viewTemplate.Get());
            label->AddComponent<engine::Text>();
            label->AddComponent<localization::LocalizedLabelFromDB>();
        }
        for (const char* name : {"backButton", "versionsButton", "installButton"})
            scene.CreateGameObject(name, viewTemplate.Get())->AddComponent<engine::Button>();
        scene.CreateGameObject("isFavoriteToggle", viewTemplate.Get())->AddComponent<engine::Toggle>();
        auto shot = scene.CreateGameObject("ScreenshotTemplate", viewTemplate.Get());
        // The template stays inactive because it is there to be copied, one copy per screenshot.
        shot->SetActive(false);
        auto picture = scene.CreateGameObject("screenshotImage", shot.Get());
        picture->AddComponent<engine::Image>();
        auto controller = picture->AddComponent<widgets::ImageSpriteController>();
        auto shotLoader = shot->AddComponent<widgets::DBImageLoader>();
        // The loader sits on the root and the controller on its child, so the link between them
        // must be set by hand.
        shotLoader->imageSpriteController = controller;
        // The strip must be the last child added to the template: the first test finds it by that
        // position.
        auto strip = scene.CreateGameObject("imagesScrollRect", viewTemplate.Get());
        strip->AddComponent<engine::Image>();
        auto content = scene.CreateGameObject("Content", strip.Get());
        auto scroll = strip->AddComponent<ui::ScrollRectWithEvents>();
        scroll->SetContent(&content->rectTransform());
        scroll->SetVertical(false);
        auto fixed = strip->AddComponent<ui::FixedScrollRect>();
        auto images = strip->AddComponent<ImagesScrollRect>();
        images->dbImageTemplate = shotLoader;
        images->ScrollRect = fixed;
        // The view goes on after its children, whose names match its fields, are in place.
        viewTemplate->AddComponent<AddonScreenView>();

        popups.Bind(container);
        container.Bind<catalogue::DataBaseCommandExecutorsProvider>().FromInstance(provider);
        // Both sets of bindings are made before Build. Enter later injects new views from this
        // container.
        container.Build();
    }
    // The order matters. The visit is ended and image loads finish while the view still exists,
    // then the stored callbacks are dropped because they hold the view-model. After that the loop
    // is drained, and only then is the database executor disposed, so no query loses its
    // connection halfway.
    ~AddonScreenTest() override {
        EndVisit();
        if (view) engine::RunUntil(loop, [this] { return !view || !AnyImageLoading(); });
        // The fake ads keep what they were handed; the way back holds its view-model.
        popups.fakeAds->inter.clear();
        popups.fakeAds->reward.clear();
        if (vm) vm->Dispose();
        engine::RunUntil(loop, [this] { return loop.OutstandingWork() == 0; });
        loop.Step(0.01);
        provider->ObjectsListCommandExecutor()->Dispose();
        engine::LocalizationSettings::SetCurrent(nullptr);
    }

    // A visit with the parameter; the model's ad is the one given (or the drawn one).
    void Enter(std::any param, std::optional<RewardAdType> ad = std::nullopt) {
        // The view is placed in the popup scene's save zone, and the callback injects its
        // dependencies from the container.
        view = scene.Instantiate(*viewTemplate->GetComponent<AddonScreenView>(), popups.saveZone.Get(),
                                 [this](engine::GameObject& root) { container.InjectGameObject(root); });
        model = std::make_shared<AddonScreenModel>(provider, favorites);
        // The model draws its ad when constructed. A test that depends on the kind overwrites the
        // draw here, before the view-model receives the model.
        if (ad) model->rewardAdType = *ad;
        vm = std::make_shared<AddonScreenViewModel>(machine, model, view, popups.hub, popups.fakeAds);
        // Through the navigation's contract, which takes a parameter of any type.
        entering = static_cast<frame::IScreenViewModel&>(*vm).Enter(std::move(param));
        // Waits for Loaded and not for entering: the task from Enter stays open until the page is
        // left, so waiting for it here would not end.
        auto loaded = vm->Loaded();
        engine::RunUntilComplete(loop, loaded);
        Frames(3);
    }
    // Ends the visit as a user would, so that no screen is left waiting: the back key (a popup on
    // top closes first), the ads answered.
    void EndVisit() {
        // One round may do no more than close a popup; the next then leaves the page, and its
        // interstitial is answered. Four rounds bound the loop in case the visit does not end.
        for (int round = 0; round < 4 && vm && !entering.IsCompleted(); ++round) {
            vm->NativeExit();
            // 30 frames at 60 per second are half a second, which gives a closing popup time to
            // disappear.
            Frames(30);
            for (auto& callback : popups.fakeAds->inter) callback(ads::AdsResult::NotReady);
            popups.fakeAds->inter.clear();
            Frames(2);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0 / 60.0);
    }
    void Tap(const char* name) { engine::BindWidget<engine::Button>(view->gameObject(), name)->Press(); }
    // ASSERT_NE needs a function returning void, and on failure it leaves just this helper, so the
    // calling test goes on.
    void TapOnPopup(const char* name) {
        auto* popup = popups.hub->CurrentPopup.TryGet();
        ASSERT_NE(popup, nullptr);
        engine::BindWidget<engine::Button>(popup->gameObject(), name)->Press();
    }
    std::vector<std::string> ScreenshotNames() const {
        std::vector<std::string> names;
        for (const auto& image : view->imagesScrollRect->Images())
            names.push_back(image->gameObject().name());
        return names;
    }
    // A handle may be empty once its image has been destroyed, so it is tested before use.
    bool AnyImageLoading() const {
        for (const auto& image : view->imagesScrollRect->Images())
            if (image && image->IsLoading()) return true;
        return false;
    }
    std::string NameText() const {
        return view->addonNameText->gameObject().GetComponent<engine::Text>()->text();
    }

    // The members depend on this order: stage precedes the references into it, and folder precedes
    // the catalogue opened in it. Destruction runs in reverse, so the folder goes last.
    testsupport::TempFolder folder;
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    std::shared_ptr<engine::LocalizationSettings> localization;
    engine::Container& container = stage.container;
    popup_tests::PopupScene popups{stage};
    std::shared_ptr<testsupport::RecordingStateMachine> machine =
        std::make_shared<testsupport::RecordingStateMachine>(ScreenViewModelMap::AddonPage);
    std::shared_ptr<catalogue::DataBaseCommandExecutorsProvider> provider =
        testsupport::OpenSampleCatalogue(loop, folder);
    std::shared_ptr<favorites::FavoriteAddonsSystem> favorites =
        std::make_shared<favorites::FavoriteAddonsSystem>();
    Handle<engine::GameObject> viewTemplate;
    Handle<AddonScreenView> view;
    std::shared_ptr<AddonScreenModel> model;
    std::shared_ptr<AddonScreenViewModel> vm;
    // Completes when the visit is over, which EndVisit uses as its stop condition.
    engine::Task<void> entering;
};

using Pair = screens::AddonPageParam;

}  // namespace

TEST_F(AddonScreenTest, ThePageShowsTheAddonWithItsScreenshotsInRowOrderAndItsVersions) {
    // The favourite is set before Enter, so the toggle has to pick it up while the page loads.
    favorites->AddToFavorites(1);
    // The strip's content stands off its first screenshot until the data is shown.
    auto& stripContent = viewTemplate->GetChild(viewTemplate->childCount() - 1)->GetChild(0)->rectTransform();
    ASSERT_EQ(stripContent.gameObject().name(), "Content");
    // Moving the template's content means that the copy made by Enter starts 700 units off, so a
    // strip that is not moved at all fails the position check.
    stripContent.SetLocalPosition({700.f, 0.f, 0.f});
    Enter(Pair{1, ScreenViewModelMap::AddonList});
    // Enter returns once the page's data is loaded, but the name has its own query through the
    // label, so the test waits for it separately.
    engine::RunUntil(loop, [&] { return !NameText().empty(); });
    EXPECT_EQ(NameText(), "Cozy Furniture");
    EXPECT_EQ(ScreenshotNames(),
              (std::vector<std::string>{"screenshot addons/1/scr/1.png", "screenshot addons/1/scr/2.png",
                                        "screenshot addons/1/scr/3.png", "screenshot addons/1/scr/4.png"}));
    const ui::FixedScrollRect& strip = *view->imagesScrollRect->ScrollRect;
    EXPECT_EQ(strip.CurrentChild(), 0);
    // Snapped onto the first screenshot at once, not gliding there.
    EXPECT_FALSE(strip.isGliding());
    const engine::Vec2 first = strip.GetLerpToPosition(0);
    // Compares the real position with the target computed for child 0, as the index alone would
    // also be 0 if the content had not moved.
    const engine::Vec3 at = strip.ScrollRect()->content()->localPosition();
    EXPECT_FLOAT_EQ(at.x, first.x);
    EXPECT_FLOAT_EQ(at.y, first.y);
    EXPECT_TRUE(view->isFavoriteToggle->isOn());
    EXPECT_TRUE(view->versionsButton->gameObject().activeSelf());

    Tap("versionsButton");
    Frames(2);
    auto versions = popups.hub->CurrentPopup.As<ui::AddonVersionsPopup>();
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->versionsText->text(), "1.20\n1.21");
    // The back key closes the popup and keeps the page.
    vm->NativeExit();
    Frames(30);
    EXPECT_FALSE(popups.hub->CurrentPopup);
    EXPECT_TRUE(vm->CanExit());
    // An empty list of interstitials shows that the key was used up by the popup and did not begin
    // leaving the page.
    EXPECT_TRUE(popups.fakeAds->inter.empty());

    // Setting the toggle goes through the same change handling as a tap, so the favourites follow
    // at once without a frame in between.
    view->isFavoriteToggle->SetIsOn(false);  // the user taps the star
    EXPECT_FALSE(favorites->CheckIfAddonFavorite(1));
    view->isFavoriteToggle->SetIsOn(true);  // and again
    EXPECT_TRUE(favorites->CheckIfAddonFavorite(1));
}

TEST_F(AddonScreenTest, AnAddonWithoutScreenshotsStillShowsTheRestWithAnEmptyStrip) {
    // Runs before Enter, so the page finds no image rows from the start. The name, the versions
    // button and the id must still be filled.
    provider->ObjectsListCommandExecutor()->ExecuteNonQuery(
        SqlStatement("DELETE FROM AddonImage WHERE AddonId = 2"));
    Enter(Pair{2, ScreenViewModelMap::AddonList});
    engine::RunUntil(loop, [&] { return !NameText().empty(); });
    EXPECT_TRUE(ScreenshotNames().empty());
    EXPECT_TRUE(view->versionsButton->gameObject().activeSelf());
    EXPECT_EQ(vm->addonDto().AddonId, 2);
}

TEST_F(AddonScreenTest, AnAddonWithoutVersionsHidesTheVersionsButton) {
    provider->ObjectsListCommandExecutor()->ExecuteNonQuery(
        SqlStatement("UPDATE Addon SET Versions = NULL WHERE Id = 3"));
    Enter(Pair{3, ScreenViewModelMap::AddonList});
    engine::RunUntil(loop, [&] { return !NameText().empty(); });
    // The button depends on the Versions column: NULL leaves nothing to list, so it is hidden, not
    // shown with an empty popup.
    EXPECT_FALSE(view->versionsButton->gameObject().activeSelf());
}

// A page whose add-on cannot be read keeps the id it was opened with, so install opens that add-on and
// no other; the versions button, with nothing to list, is hidden.
TEST_F(AddonScreenTest, AnAddonWithoutItsRowOrAFailedLoadKeepsTheIdAndHidesTheVersionsButton) {
    struct Case {
        const char* name;
        int id;
        const char* statement;  // what breaks the add-on's data
    };
    // Dropping the table affects each later visit in this test, so that case has to stand last.
    const Case cases[] = {{"no Addon row", 4, "DELETE FROM Addon WHERE Id = 4"},
                          {"a failing read", 5, "DROP TABLE AddonImage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        provider->ObjectsListCommandExecutor()->ExecuteNonQuery(SqlStatement(c.statement));
        // The interstitial is forced so that install takes one known path. A drawn reward ad would
        // open a dialog instead and leave no interstitial to answer.
        Enter(Pair{c.id, ScreenViewModelMap::AddonList}, RewardAdType::InterAd);
        EXPECT_EQ(vm->addonDto().AddonId, c.id);
        EXPECT_FALSE(view->versionsButton->gameObject().activeSelf());
        // Requests pile up across the cases, so the check is for one more than before and not for
        // a total of one.
        const std::size_t before = machine->requests.size();
        Tap("installButton");
        for (auto& callback : popups.fakeAds->inter) callback(ads::AdsResult::NotReady);
        popups.fakeAds->inter.clear();
        Frames(2);
        ASSERT_EQ(machine->requests.size(), before + 1);
        EXPECT_EQ(machine->requests.back().screen, ScreenViewModelMap::OpenAddonPage);
        // The id has to come from the parameter, as the add-on's data could not be read in either
        // case.
        EXPECT_EQ(std::any_cast<int>(machine->requests.back().param), c.id);
        vm->Dispose();
        Frames(2);
    }
}

TEST_F(AddonScreenTest, AnAddonWithoutADescriptionIdStillShowsItsNameAndOneWarning) {
    provider->ObjectsListCommandExecutor()->ExecuteNonQuery(
        SqlStatement("UPDATE Addon SET DescrtiptionLocalizationId = NULL WHERE Id = 3"));
    engine::LogCapture log;
    Enter(Pair(3, ScreenViewModelMap::AddonList));
    engine::RunUntil(loop, [&] { return !NameText().empty(); });
    EXPECT_FALSE(NameText().empty());
    EXPECT_EQ(vm->addonDto().AddonId, 3);
    // Exactly one warning that names the add-on: the missing description is reported but does not
    // stop the rest of the page.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "add-on 3"), 1);
}

TEST_F(AddonScreenTest, TheGateGoesOnAfterAnyInterstitialAndAfterTheRewardDialogsWatchButtonOnly) {
    // Four answers, one visit each. The interstitial's result makes no difference, so a missing or
    // failed ad cannot block the install.
    for (auto result : {ads::AdsResult::Watched, ads::AdsResult::NotWatched, ads::AdsResult::NotReady,
                        ads::AdsResult::Error}) {
        SCOPED_TRACE(static_cast<int>(result));
        machine->requests.clear();
        popups.fakeAds->inter.clear();
        Enter(Pair{5, ScreenViewModelMap::AddonList}, RewardAdType::InterAd);
        Tap("installButton");
        Tap("installButton");  // while the first one's ad is up: nothing
        ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
        EXPECT_TRUE(machine->requests.empty());
        popups.fakeAds->inter[0](result);
        // No frame is stepped between the answer and this check, so the request must be made
        // within the callback itself.
        ASSERT_EQ(machine->requests.size(), 1u);
        EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::OpenAddonPage);
        EXPECT_EQ(std::any_cast<int>(machine->requests[0].param), 5);
        EndVisit();
        vm->Dispose();
        // Clearing vm marks that no visit is open, which the destructor and the loop further down
        // both test for.
        vm.reset();
    }

    machine->requests.clear();
    Enter(Pair{6, ScreenViewModelMap::AddonList}, RewardAdType::RewardAd);
    Tap("installButton");
    Tap("installButton");
    Frames(2);
    ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::AdsDialogBoxPopup>());
    // Two taps give one dialog, so the gate is closed from the first tap until its dialog is gone.
    EXPECT_EQ(popups.hub->popups().size(), 1u);
    TapOnPopup("closeButton");  // closed: the page stays
    Frames(30);
    EXPECT_TRUE(machine->requests.empty());
    // Getting a new dialog here shows that closing the previous one opened the gate again.
    Tap("installButton");  // a new dialog, which the back key closes, the page staying
    Frames(2);
    ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::AdsDialogBoxPopup>());
    vm->NativeExit();
    Frames(30);
    EXPECT_FALSE(popups.hub->CurrentPopup);
    EXPECT_TRUE(vm->CanExit());
    // The back key has closed the dialog without asking for an interstitial, so it was not taken
    // as a wish to leave the page.
    EXPECT_TRUE(popups.fakeAds->inter.empty());
    EXPECT_TRUE(machine->requests.empty());

    // Once the watch button was used, whatever the rewarded ad answers, the page goes on.
    for (auto result : {ads::AdsResult::Watched, ads::AdsResult::NotWatched, ads::AdsResult::NotReady,
                        ads::AdsResult::Error}) {
        SCOPED_TRACE(static_cast<int>(result));
        machine->requests.clear();
        popups.fakeAds->reward.clear();
        // The first pass goes on with the visit still open from above, so it also covers a watch
        // after two closed dialogs. Later passes find vm empty and enter again.
        if (!vm) Enter(Pair{6, ScreenViewModelMap::AddonList}, RewardAdType::RewardAd);
        Tap("installButton");
        Frames(2);
        ASSERT_TRUE(popups.hub->CurrentPopup.As<ui::AdsDialogBoxPopup>());
        TapOnPopup("watchAdsButton");
        Frames(2);
        ASSERT_EQ(popups.fakeAds->reward.size(), 1u);
        popups.fakeAds->reward[0](result);
        // The frames let the dialog close and the page react before the request is checked, unlike
        // the interstitial path, which needs none.
        Frames(30);
        ASSERT_EQ(machine->requests.size(), 1u);
        EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::OpenAddonPage);
        EXPECT_EQ(std::any_cast<int>(machine->requests[0].param), 6);
        EndVisit();
        vm->Dispose();
        vm.reset();
    }
}

// Constructing a model is enough to draw an ad, so the test needs no view, no loading and no
// frames.
TEST_F(AddonScreenTest, EachVisitDrawsItsAdWithEvenOdds) {
    int rewards = 0;
    constexpr int kVisits = 4000;
    for (int i = 0; i < kVisits; ++i)
        if (AddonScreenModel(provider, favorites).rewardAdType == RewardAdType::RewardAd) ++rewards;
    // Binomial(4000, 0.5): 2000 ± 200 is more than six standard deviations.
    EXPECT_GT(rewards, 1800);
    EXPECT_LT(rewards, 2200);
}

TEST_F(AddonScreenTest, BackReturnsAfterTheInterstitialToTheOpenerOrToTheMenuWithoutOne) {
    // param is std::any because the navigation accepts a parameter of any type. The third case
    // passes a string, which the page must survive by logging an error and going back to the main
    // menu.
    struct Case {
        std::any param;
        ScreenViewModelMap back;
        bool logged;
    };
    const Case cases[] = {
        {Pair{4, ScreenViewModelMap::CategoryAddonList}, ScreenViewModelMap::CategoryAddonList, false},
        {Pair{4, ScreenViewModelMap::FavoriteAddonList}, ScreenViewModelMap::FavoriteAddonList, false},
        {std::string("not a pair"), ScreenViewModelMap::MainMenu, true}};
    for (const auto& c : cases) {
        machine->requests.clear();
        popups.fakeAds->inter.clear();
        engine::LogCapture log;
        Enter(c.param);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Param is not AddonID & PreviousScreen"), c.logged);
        Tap("backButton");
        Tap("backButton");
        // The second tap must not ask for another ad while the first is unanswered.
        ASSERT_EQ(popups.fakeAds->inter.size(), 1u);
        // NotReady stands for having no ad to show, and leaving must work then too, or the user
        // would be stuck on the page.
        popups.fakeAds->inter[0](ads::AdsResult::NotReady);
        ASSERT_EQ(machine->requests.size(), 1u);
        EXPECT_EQ(machine->requests[0].screen, c.back);
        EndVisit();
        vm->Dispose();
        vm.reset();
    }
}
