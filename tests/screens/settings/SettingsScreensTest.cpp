// The settings, privacy policy and how-to screens on their real templates and texts, in each
// language: what their buttons do, what the language strip selects, and that every text follows a
// language change and fits its box.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/LogCapture.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/serialization/WidgetBinding.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "screens/instructions/InstructionScreenInstaller.h"
#include "screens/instructions/InstructionScreenViewModel.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenView.h"
#include "screens/privacy_policy/PrivacyPolicyScreenInstaller.h"
#include "screens/privacy_policy/PrivacyPolicyScreenViewModel.h"
#include "screens/settings/SettingsScreenInstaller.h"
#include "screens/settings/SettingsScreenViewModel.h"
#include "support/FrameWait.h"
#include "support/ScreenStage.h"
#include "tests/ui/popups/PopupScene.h"
#include "support/TemplateStage.h"
#include "ui/sound/AudioSystem.h"
#include "widgets/images/ImageComponents.h"

using engine::Handle;
using frame::ScreenViewModelMap;
using namespace screens;

namespace {

// Runs the view-models on copies of the stored templates, with a state machine that records
// requests and ads whose callbacks the tests fire themselves. The test parameter is a language
// code: the base fixture starts localization in it, and Other names the language to switch to. A
// visit copies the view, enters the view-model and steps frames; a press then makes the screen
// request its next one, which completes the Enter task, and the view-model is disposed. The
// derived fixtures share the stage, the audio system and the log, and those of the settings screen
// also wrap a visit in Visit and Leave.
class SettingsScreensTest : public ::testing::TestWithParam<std::string> {
protected:
    SettingsScreensTest() {
        // The app's package with its asset catalogue, so that the flags load.
        engine::LocalizationOptions options;
        options.contentRoots = {std::filesystem::path(APP_SOURCE_DIR) / "content"};
        // The parameter is copied into the callback, which localization keeps beyond this
        // constructor's locals.
        options.systemLanguage = [code = GetParam()] { return std::optional<std::string>(code); };
        options.assets = stage.assets;
        stage.localization = engine::LocalizationSettings::Create(std::move(options));
        engine::LocalizationSettings::SetCurrent(stage.localization);
        // Initialization needs frames, and the views read their texts and the selected language
        // from it, so no test body starts before it is done.
        engine::RunUntil(loop, [&] { return stage.localization->IsInitialized(); });
        audio = scene.CreateGameObject("Systems")->AddComponent<ui::AudioSystem>();
    }
    // The body runs before the members are destroyed, so work still under way ends while the stage
    // and what it refers to exist.
    ~SettingsScreensTest() override { engine::RunUntil(loop, [this] { return loop.OutstandingWork() == 0; }); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step(1.0 / 60.0);
    }
    // Gives each visit a copy under the save zone, so what a test does to the view doesn't change
    // the stored template.
    template <class View>
    Handle<View> Copy(const std::string& key) {
        auto stored = stage.loader->LoadTemplate("templates/screens/" + key);
        return scene.Instantiate(*stored->template GetComponent<View>(), stage.saveZone.Get());
    }
    Handle<engine::Button> ButtonIn(const engine::GameObject& root, const std::string& name) {
        return engine::BindWidget<engine::Button>(root, name);
    }
    const engine::Locale& Selected() const { return stage.localization->SelectedLocale(); }
    // Frames until the condition holds; the other language's tables load on a worker.
    template <class Predicate>
    void FramesUntil(Predicate done) {
        EXPECT_TRUE(testsupport::FramesUntil(loop, done)) << "the condition never held";
    }
    // The language a test switches to. It knows two languages, so a third parameter value would
    // need a decision here.
    std::string Other() const { return GetParam() == "en" ? "ru" : "en"; }

    // The components are registered while the stage is built because the templates contain them
    // and are loaded later. The main menu's are among them since the sound test copies its view.
    // The stage is the first member, so the references below bind to a finished object and it is
    // destroyed last.
    testsupport::TemplateStage stage{GetParam(), [](engine::ComponentRegistry& r) {
                                         widgets::RegisterImageComponents(r);
                                         RegisterMainMenuScreenComponents(r);
                                         RegisterSettingsScreenComponents(r);
                                         RegisterPrivacyPolicyScreenComponents(r);
                                         RegisterInstructionScreenComponents(r);
                                     }};
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    std::shared_ptr<testsupport::RecordingStateMachine> machine =
        std::make_shared<testsupport::RecordingStateMachine>(ScreenViewModelMap::Settings);
    std::shared_ptr<popup_tests::FakeAds> ads = std::make_shared<popup_tests::FakeAds>();
    Handle<ui::AudioSystem> audio;
    // Built before the constructor's body runs, so errors logged while localization starts are
    // captured as well as those of the visit.
    engine::LogCapture log;
};

// A visit of the settings screen: the view-model on a fresh copy of the template, entered and shown.
struct SettingsVisit {
    Handle<SettingsScreenView> view;
    std::shared_ptr<SettingsScreenViewModel> vm;
    // Completes when the screen has asked for its next one; Leave uses it to tell whether the test
    // has already made the screen go.
    engine::Task<void> entering;
};

class SettingsScreenTest : public SettingsScreensTest {
protected:
    // Edit works on the stored template before the copy is made, so what it removes is missing
    // from later visits of the same test too. Without an edit the template is used as it is.
    SettingsVisit Visit(const std::function<void(engine::GameObject&)>& edit = {}) {
        auto stored = stage.loader->LoadTemplate("templates/screens/SettingsScreenView");
        if (edit) {
            edit(*stored);
            // Carries out the destruction that edit asked for, so that the copy made below no
            // longer contains the object.
            scene.ProcessDestroyed();
        }
        SettingsVisit visit;
        visit.view = scene.Instantiate(*stored->GetComponent<SettingsScreenView>(), stage.saveZone.Get());
        visit.vm = std::make_shared<SettingsScreenViewModel>(machine, visit.view, audio, ads);
        visit.entering = visit.vm->Enter(frame::NoParam{});
        Frames(30);  // shown, the flags loaded and faded in
        return visit;
    }
    // The strip wraps a scroller which itself wraps the scroll rect; the children of the innermost
    // content are the flags, one for each language.
    int FlagCount(const SettingsVisit& visit) const {
        return visit.view->languageScroll->ScrollRect()->ScrollRect()->content()->gameObject().childCount();
    }
    // Ends the visit as the state machine would: the screen leaves (by the policy button when the
    // test did not make it leave), hides and is disposed; no callback of the fake ads is kept.
    void Leave(SettingsVisit& visit) {
        // A screen that is still open is left by the back key, and its ad is answered so that the
        // leave can finish. This adds a request to the machine, so a test that counts requests
        // over several visits clears them in between. A visit that has already ended skips this
        // step.
        if (!visit.entering.IsCompleted() && visit.vm->CanExit()) {
            visit.vm->NativeExit();
            for (auto& callback : ads->inter) callback(ads::AdsResult::NotReady);
        }
        Frames(2);
        EXPECT_TRUE(visit.entering.IsCompleted());
        // Exit comes after the Enter task has completed, and the frames give the hiding time to
        // finish before the view-model is disposed.
        auto exiting = visit.vm->Exit();
        Frames(30);
        EXPECT_TRUE(exiting.IsCompleted());
        visit.vm->Dispose();
        ads->inter.clear();
        Frames(1);
    }
};

class PolicyScreenTest : public SettingsScreensTest {};
class InstructionScreenTest : public SettingsScreensTest {};

}  // namespace

// Flags and locales share one order, so a flag's position in the strip is the locale's index. The
// test goes from the parameter's language to the other one, and so covers both directions over its
// two runs.
TEST_P(SettingsScreenTest, TheStripShowsEveryLanguageWithTheSelectedOneCentredAndPagingSwitchesEveryTextAtOnce) {
    auto visit = Visit();
    ASSERT_EQ(FlagCount(visit), 2);
    auto& strip = *visit.view->languageScroll;
    EXPECT_TRUE(strip.IsConnected());
    EXPECT_EQ(strip.ScrollRect()->CurrentChild(), stage.localization->IndexOf(Selected()));
    EXPECT_EQ(Selected().code, GetParam());  // opening selects nothing
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    stage.ExpectTextsFit(visit.view->gameObject());
    stage.Snapshot("SettingsScreenView-" + GetParam());

    auto title = visit.view->gameObject().Find("Header/Title")->GetComponent<engine::Text>();
    const std::string before = title->text();
    const int other = stage.localization->IndexOf(*stage.localization->GetLocale(Other()));
    // The selection changes within this call, but the texts follow only once the other language's
    // table is loaded, hence the wait for the title below.
    strip.ScrollRect()->SetChildWithLerp(other);  // what a swipe ends in
    EXPECT_EQ(Selected().code, Other());
    FramesUntil([&] { return title->text() != before; });
    // The title is now in the other language: a run that began in "en" expects the Russian word.
    EXPECT_EQ(title->text(), GetParam() == "en" ? "Настройки" : "Settings");
    stage.ExpectTextsFit(visit.view->gameObject());
    Leave(visit);
}

// The toggle means "muted", the opposite of isVolumeOn: volume on gives toggle off. Both screens
// read the same audio system, so a change made here must show in a menu opened afterwards.
TEST_P(SettingsScreenTest, TheSoundToggleIsOnWhileMutedAndTheMainMenuShowsTheSameState) {
    auto menuTemplate = stage.loader->LoadTemplate("templates/screens/MainMenuScreenView");
    // Opens a menu view just long enough to set its toggle from the audio system and read it back,
    // as a visit to the menu after this change would.
    auto menuToggleAfterVisit = [&] {
        auto menu = scene.Instantiate(*menuTemplate->GetComponent<MainMenuScreenView>(), stage.saveZone.Get());
        menu->InitializeToggle(audio->isVolumeOn());
        const bool on = menu->soundToggle->isOn();
        menu->Dispose();
        return on;
    };
    // Sets the starting state explicitly, so the test doesn't depend on what the audio system
    // starts with.
    audio->SetSoundsVolume(true);
    auto visit = Visit();
    auto toggle = visit.view->SoundToggle;
    EXPECT_FALSE(toggle->isOn());  // sound is on
    toggle->SetIsOn(true);
    EXPECT_FALSE(audio->isVolumeOn());  // muted at once
    EXPECT_TRUE(menuToggleAfterVisit());
    toggle->SetIsOn(false);
    EXPECT_TRUE(audio->isVolumeOn());
    EXPECT_FALSE(menuToggleAfterVisit());
    EXPECT_TRUE(machine->requests.empty());
    Leave(visit);

    audio->SetSoundsVolume(false);
    auto again = Visit();  // a new view: its toggle is set afresh
    EXPECT_TRUE(again.view->SoundToggle->isOn());
    // Setting the toggle while the view opens must not count as a press, or opening the screen
    // would change the volume.
    EXPECT_FALSE(audio->isVolumeOn());
    Leave(again);
}

// The policy is a side trip: it gets Settings as its parameter so that it can come back here, and
// no ad stands in between.
TEST_P(SettingsScreenTest, ThePrivacyButtonOpensThePolicyToReturnHereWithoutAnAd) {
    auto visit = Visit();
    ButtonIn(visit.view->gameObject(), "privacyPolicyButton")->Press();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::PrivacyPolicy);
    // The value form of any_cast throws when the type is wrong, so a wrong parameter fails the
    // test here.
    EXPECT_EQ(std::any_cast<ScreenViewModelMap>(machine->requests[0].param), ScreenViewModelMap::Settings);
    EXPECT_TRUE(ads->inter.empty());
    Frames(1);
    EXPECT_TRUE(visit.entering.IsCompleted());
    // The screen has already left by the button, so Leave only hides and disposes it.
    Leave(visit);
}

// Four results with two ways out make eight visits for each language. The result must not matter:
// a user whose ad failed still gets to the menu.
TEST_P(SettingsScreenTest, BackAndTheBackKeyGoToTheMainMenuAfterOneInterstitialWhateverItsResult) {
    for (const auto result : {ads::AdsResult::Watched, ads::AdsResult::NotWatched, ads::AdsResult::NotReady,
                              ads::AdsResult::Error}) {
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(ads::ToString(result)) + (backKey ? " back key" : " back button"));
            // The lists are shared by the visits, so they are emptied first; otherwise the sizes
            // checked below would include the former pass.
            machine->requests.clear();
            ads->inter.clear();
            auto visit = Visit();
            if (backKey) {
                ASSERT_TRUE(visit.vm->CanExit());
                visit.vm->NativeExit();
                // The back key is spent as soon as it is used, while the ad is still up, so
                // holding or repeating it can't start a second leave.
                EXPECT_FALSE(visit.vm->CanExit());
            } else {
                ButtonIn(visit.view->gameObject(), "backButton")->Press();
            }
            ButtonIn(visit.view->gameObject(), "backButton")->Press();  // a second tap asks for no second ad
            ASSERT_EQ(ads->inter.size(), 1u);
            EXPECT_TRUE(machine->requests.empty());  // not before the ad ends
            // The request is made inside the callback; no frame is needed before it is checked.
            ads->inter[0](result);
            ASSERT_EQ(machine->requests.size(), 1u);
            EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
            // The menu takes no parameter, so an empty any is expected, not some default value.
            EXPECT_FALSE(machine->requests[0].param.has_value());
            Leave(visit);
            Frames(1);
        }
    }
}

// Both widgets are optional: a missing one leaves its handle empty, and the strip and the
// remaining buttons must go on working.
TEST_P(SettingsScreenTest, ATemplateWithoutThePrivacyButtonOrTheToggleWorksWithoutThem) {
    // The stored template is shared by the visits: the first loses its toggle, the second its button too.
    auto withoutToggle = Visit([&](engine::GameObject& stored) { scene.Destroy(*stored.Find("SoundRow")); });
    EXPECT_FALSE(withoutToggle.view->SoundToggle);
    EXPECT_EQ(FlagCount(withoutToggle), 2);
    ButtonIn(withoutToggle.view->gameObject(), "privacyPolicyButton")->Press();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::PrivacyPolicy);
    Leave(withoutToggle);

    // Drops the request for the policy from the first visit, so that the count after the second
    // starts from zero.
    machine->requests.clear();
    auto withNeither =
        Visit([&](engine::GameObject& stored) { scene.Destroy(*stored.Find("privacyPolicyButton")); });
    EXPECT_FALSE(withNeither.view->privacyPolicyButton);
    EXPECT_FALSE(withNeither.view->SoundToggle);
    EXPECT_EQ(FlagCount(withNeither), 2);
    ButtonIn(withNeither.view->gameObject(), "backButton")->Press();
    ASSERT_EQ(ads->inter.size(), 1u);
    ads->inter[0](ads::AdsResult::Watched);
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
    Leave(withNeither);
}

// Two opening screens with three ways out make six visits. The screen given to Enter is the one
// that must be requested, which shows that the policy keeps its caller and doesn't return to a
// fixed screen.
TEST_P(PolicyScreenTest, BothButtonsAndTheBackKeyReturnToTheOpeningScreenOnceWithoutAnAd) {
    for (const auto from : {ScreenViewModelMap::MainMenu, ScreenViewModelMap::Settings}) {
        for (const char* way : {"backButton", "acceptButton", "back key"}) {
            SCOPED_TRACE(std::string(frame::ToString(from)) + " " + way);
            machine->requests.clear();
            auto view = Copy<PrivacyPolicyScreenView>("PrivacyPolicyScreenView");
            auto vm = std::make_shared<PrivacyPolicyScreenViewModel>(machine, view);
            auto entering = vm->Enter(from);
            Frames(20);
            if (std::string(way) == "back key")
                vm->NativeExit();
            else
                ButtonIn(view->gameObject(), way)->Press();
            // Holds for the two buttons as well: any of the ways out spends the back key.
            EXPECT_FALSE(vm->CanExit());  // the back key is ignored from now on
            ButtonIn(view->gameObject(), "acceptButton")->Press();  // a second press: the same request, no new leave
            // Makes sure that there is a first request before it is indexed below; the exact count
            // is a separate expectation, so a surplus request is reported without ending the test.
            ASSERT_GE(machine->requests.size(), 1u);
            EXPECT_EQ(machine->requests.size(), 1u);
            EXPECT_EQ(machine->requests[0].screen, from);
            EXPECT_TRUE(ads->inter.empty());
            Frames(1);
            EXPECT_TRUE(entering.IsCompleted());
            vm->Dispose();
            Frames(1);
        }
    }
}

// The bad parameter comes through the interface, which accepts any type, so the compiler can't
// stop it. The screen logs an error and stays usable, with the main menu as the place to return
// to.
TEST_P(PolicyScreenTest, ThePolicyReadsInFullAndAnEntryWithoutItsReturnScreenGoesToTheMainMenu) {
    auto view = Copy<PrivacyPolicyScreenView>("PrivacyPolicyScreenView");
    auto vm = std::make_shared<PrivacyPolicyScreenViewModel>(machine, view);
    auto entering = static_cast<frame::IScreenViewModel&>(*vm).Enter(std::string("nonsense"));
    Frames(20);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Param is not PreviousScreen"));
    // Every block of the policy shows its own text (no entry name, no missing translation).
    auto content = view->gameObject().Find("PolicyScroll/Viewport/Content");
    ASSERT_TRUE(content);
    int blocks = 0;
    for (const auto& label : content->GetComponentsInChildren<engine::LocalizedText>(false)) {
        // A label that shows its own entry name has found no text for it.
        EXPECT_NE(label->currentText(), label->reference().entry);
        EXPECT_FALSE(label->currentText().empty());
        ++blocks;
    }
    // Without a lower bound the loop would pass on an empty scroll view.
    EXPECT_GE(blocks, 14);
    stage.ExpectTextsFit(view->gameObject());
    stage.Snapshot("PrivacyPolicyScreenView-" + GetParam());
    view->acceptButton->Press();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
    Frames(2);
    EXPECT_TRUE(entering.IsCompleted());
    vm->Dispose();
    Frames(1);
}

namespace {
// Keeps each callback instead of calling it, so the form counts as open until the test calls the
// one it was given.
class FakePrivacyChoices final : public ads::IPrivacyChoices {
public:
    void ShowPrivacyChoices(std::function<void()> done) override { shown.push_back(std::move(done)); }
    std::vector<std::function<void()>> shown;
};
}  // namespace

// A press while the form is open is ignored, and the callback makes the button work again: two
// presses give one form, and after the answer a third press gives the second.
TEST_P(PolicyScreenTest, PrivacyChoicesShowTheConsentFormOnceAtATimeAndTheScreenStays) {
    auto choices = std::make_shared<FakePrivacyChoices>();
    auto view = Copy<PrivacyPolicyScreenView>("PrivacyPolicyScreenView");
    auto vm = std::make_shared<PrivacyPolicyScreenViewModel>(machine, view, choices);
    auto entering = vm->Enter(ScreenViewModelMap::Settings);
    Frames(20);
    ASSERT_TRUE(view->privacyChoicesButton);
    view->privacyChoicesButton->Press();
    view->privacyChoicesButton->Press();  // the form is up: nothing more
    ASSERT_EQ(choices->shown.size(), 1u);
    choices->shown[0]();
    view->privacyChoicesButton->Press();
    EXPECT_EQ(choices->shown.size(), 2u);
    EXPECT_TRUE(machine->requests.empty());
    // Showing the form is not a leave, so the back key is still available, even with the second
    // form unanswered.
    EXPECT_TRUE(vm->CanExit());
    view->backButton->Press();
    Frames(2);
    EXPECT_TRUE(entering.IsCompleted());
    // Lets go of the callbacks first, so that nothing they captured is kept beyond the disposal.
    choices->shown.clear();
    vm->Dispose();
    Frames(1);
}

// Builds the content from a list made for the test, without a view-model, to pin down how an
// element with a text, a picture, both or neither is treated.
TEST_P(InstructionScreenTest, EachElementAddsItsTextOrPictureInOrderAndTextsFollowTheLanguage) {
    auto view = Copy<InstructionScreenView>("InstructionScreenView");
    auto& content = view->TextScrollRect->content()->gameObject();
    auto picture = stage.assets->LoadSprite("templates/screens/art/howto/install.svg");
    const engine::LocalizedStringReference intro{"Instructions", "intro"};
    const engine::LocalizedStringReference step{"Instructions", "step1"};
    // Four elements give three children: the text is child 0, the empty element is skipped, the
    // picture is child 1, and the element with both becomes child 2 as a text.
    view->SetInstructionContent({{intro, nullptr}, {{}, nullptr}, {{}, picture}, {step, picture}});
    Frames(2);
    ASSERT_EQ(content.childCount(), 3);  // the empty element adds nothing
    auto first = content.GetChild(0)->GetComponent<engine::LocalizedText>();
    auto image = content.GetChild(1)->GetComponent<engine::Image>();
    auto third = content.GetChild(2)->GetComponent<engine::LocalizedText>();
    ASSERT_TRUE(first && image && third);
    EXPECT_FALSE(content.GetChild(1)->GetComponent<engine::LocalizedText>());
    EXPECT_EQ(image->sprite(), picture);
    EXPECT_EQ(third->reference(), step);  // both set: only the text
    // The children must be visible themselves, whatever the state of the object they are made
    // from.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(content.GetChild(i)->activeSelf());

    const std::string before = first->currentText();
    // Changes the language without touching the view; the existing labels must fetch their new
    // text themselves and keep their references.
    stage.localization->SetSelectedLocale(Other());
    FramesUntil([&] { return first->currentText() != before; });
    EXPECT_NE(first->currentText(), before);
    EXPECT_EQ(first->reference(), intro);
    // The localized text has also been written to the Text component beside it, which is the one
    // that is drawn.
    EXPECT_EQ(content.GetChild(0)->GetComponent<engine::Text>()->text(), first->currentText());
    view->Dispose();
}

// Checks the content that the template itself carries, and that even an ad ending in an error
// leads on to the menu.
TEST_P(InstructionScreenTest, TheHowToShowsItsTemplateContentAndBackGoesToTheMainMenuAfterAnInterstitial) {
    auto view = Copy<InstructionScreenView>("InstructionScreenView");
    auto vm = std::make_shared<InstructionScreenViewModel>(machine, view, ads);
    auto entering = vm->Enter(frame::NoParam{});
    Frames(20);
    auto& content = view->TextScrollRect->content()->gameObject();
    // Equal numbers mean that no element of the template is empty, since an empty one would add no
    // child.
    EXPECT_EQ(content.childCount(), static_cast<int>(view->McpeContentElements->size()));
    int pictures = 0;
    for (int i = 0; i < content.childCount(); ++i) {
        // A child with a localized label is a text step; one without it counts as a picture.
        if (auto label = content.GetChild(i)->GetComponent<engine::LocalizedText>())
            EXPECT_NE(label->currentText(), label->reference().entry);
        else
            ++pictures;
    }
    EXPECT_EQ(pictures, 5);
    stage.ExpectTextsFit(view->gameObject());
    stage.Snapshot("InstructionScreenView-" + GetParam());
    vm->NativeExit();
    ASSERT_EQ(ads->inter.size(), 1u);
    ads->inter[0](ads::AdsResult::Error);
    // The callback has done its work; dropping it keeps the ads from holding on to the screen
    // after it is disposed.
    ads->inter.clear();
    ASSERT_EQ(machine->requests.size(), 1u);
    EXPECT_EQ(machine->requests[0].screen, ScreenViewModelMap::MainMenu);
    Frames(2);
    EXPECT_TRUE(entering.IsCompleted());
    vm->Dispose();
    Frames(1);
}

// The values belong to one named suite, so each fixture needs its own line, and a test body runs
// once per language. A language added here must be added to the other two lines and handled in
// Other.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreenTest, ::testing::Values("en", "ru"));
INSTANTIATE_TEST_SUITE_P(Languages, PolicyScreenTest, ::testing::Values("en", "ru"));
INSTANTIATE_TEST_SUITE_P(Languages, InstructionScreenTest, ::testing::Values("en", "ru"));
