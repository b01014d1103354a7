#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/serialization/WidgetBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/ui/RootCanvas.h"
#include "screens/main_menu/MainMenuScreenInstaller.h"
#include "screens/main_menu/MainMenuScreenViewModel.h"
#include "support/ScreenStage.h"
#include "ui/sound/AudioSystem.h"

using engine::Handle;
using frame::ScreenViewModelMap;
using namespace screens;

namespace {

class MainMenuScreenTest : public ::testing::Test {
protected:
    MainMenuScreenTest() {
        // The child names are part of the setup: the tests find widgets by these same strings
        // through BindWidget and Find.
        menuTemplate = scene.CreateTemplate("MainMenuScreenView");
        for (const char* name : {"addonListButton", "favoritesButton", "instructionButton", "settingsButton",
                                 "privacyPolicyButton"})
            scene.CreateGameObject(name, menuTemplate.Get())->AddComponent<engine::Button>();
        scene.CreateGameObject("soundToggle", menuTemplate.Get())->AddComponent<engine::Toggle>();
        auto view = menuTemplate->AddComponent<MainMenuScreenView>();

        auto systems = scene.CreateGameObject("Systems");
        audio = systems->AddComponent<ui::AudioSystem>();
        // The subscription must outlast this statement, because the tests count events long after
        // the constructor has returned.
        audio->OnSoundsVolumeChanged.Subscribe([this](float) { ++volumeChanges; }).Release();
        auto installer = systems->AddComponent<MainMenuScreenInstaller>();
        installer->mainMenuScreenView = view;

        // With the recording machine bound, a press leaves a request to inspect and no other
        // screen is opened.
        container.Bind<frame::IScreenStateMachine>().FromInstance(machine);
        container.Bind<ui::AudioSystem>().FromInstance(*audio);
        container.Install(*installer);
        container.Build();
    }

    // A fresh visit: view-model, model and a new copy of the view, entered.
    std::shared_ptr<MainMenuScreenViewModel> Enter() {
        auto vm = container.Resolve<MainMenuScreenViewModel>();
        entering = vm->Enter(frame::NoParam{});
        loop.Step(1.0 / 60.0);
        return vm;
    }
    MainMenuScreenView& View() const { return *stage.NewestView<MainMenuScreenView>(); }

    // Must stay ahead of the references below, which are bound to its members in declaration
    // order.
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    Handle<engine::GameObject>& saveZone = stage.saveZone;
    std::shared_ptr<testsupport::RecordingStateMachine> machine =
        std::make_shared<testsupport::RecordingStateMachine>(ScreenViewModelMap::MainMenu);
    Handle<engine::GameObject> menuTemplate;
    Handle<ui::AudioSystem> audio;
    int volumeChanges = 0;
    engine::Task<void> entering;
};

}  // namespace

TEST_F(MainMenuScreenTest, EachButtonLeadsToItsScreenOnceWithoutAnAd) {
    struct Case {
        const char* button;
        ScreenViewModelMap target;
    };
    // All five visits run on one fixture, so the requests of the previous visit are cleared at the
    // start of each pass.
    for (const Case c : {Case{"addonListButton", ScreenViewModelMap::AddonList},
                         Case{"favoritesButton", ScreenViewModelMap::FavoriteAddonList},
                         Case{"instructionButton", ScreenViewModelMap::Instructions},
                         Case{"settingsButton", ScreenViewModelMap::Settings},
                         Case{"privacyPolicyButton", ScreenViewModelMap::PrivacyPolicy}}) {
        SCOPED_TRACE(c.button);
        machine->requests.clear();
        auto vm = Enter();
        EXPECT_TRUE(View().gameObject().activeSelf());
        EXPECT_FALSE(entering.IsCompleted());
        auto button = engine::BindWidget<engine::Button>(View().gameObject(), c.button);
        button->Press();
        button->Press();  // a double tap leaves once
        // Fatal on purpose, since the lines below index the first request.
        ASSERT_EQ(machine->requests.size(), 1u);
        EXPECT_EQ(machine->requests[0].screen, c.target);
        if (c.target == ScreenViewModelMap::PrivacyPolicy) {
            // The privacy policy returns to the menu.
            ASSERT_EQ(machine->requests[0].param.type(), typeid(ScreenViewModelMap));
            // The type is asserted first because any_cast by value throws when the stored type
            // differs.
            EXPECT_EQ(std::any_cast<ScreenViewModelMap>(machine->requests[0].param),
                      ScreenViewModelMap::MainMenu);
        } else {
            EXPECT_FALSE(machine->requests[0].param.has_value());
        }
        loop.Step(1.0 / 60.0);
        EXPECT_TRUE(entering.IsCompleted());  // the leave signal ends Enter

        // Leaving has two stages: Exit only deactivates the view, and Dispose followed by a frame
        // destroys it. The handle is taken in between, as it turns false once its object is gone.
        auto exiting = vm->Exit();
        EXPECT_TRUE(exiting.IsCompleted());
        EXPECT_FALSE(View().gameObject().activeSelf());
        Handle<engine::GameObject> copy(&View().gameObject());
        vm->Dispose();
        loop.Step(1.0 / 60.0);
        EXPECT_FALSE(copy);
    }
}

TEST_F(MainMenuScreenTest, TheToggleIsOnWhenSoundIsOffAndSwitchesSoundTheOtherWay) {
    audio->SetSoundsVolume(true);
    // Reset after the setup call, so that only events caused by the visit are counted.
    volumeChanges = 0;
    Enter();
    auto toggle = View().soundToggle;
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(volumeChanges, 0);  // the initial state calls nothing

    // The toggle means "muted": on turns the sound off, off turns it on again, and each switch
    // raises one volume event, two in all.
    toggle->SetIsOn(true);
    EXPECT_FALSE(audio->isVolumeOn());
    toggle->SetIsOn(false);
    EXPECT_TRUE(audio->isVolumeOn());
    EXPECT_EQ(volumeChanges, 2);
    EXPECT_TRUE(machine->requests.empty());
}

TEST_F(MainMenuScreenTest, EnteringWithSoundOffShowsTheToggleOnAndChangesNothing) {
    audio->SetSoundsVolume(false);
    volumeChanges = 0;
    Enter();
    EXPECT_TRUE(View().soundToggle->isOn());
    // Showing the stored state must not be taken for a user's switch, which would write the
    // setting back.
    EXPECT_EQ(volumeChanges, 0);
    EXPECT_FALSE(audio->isVolumeOn());
}

TEST_F(MainMenuScreenTest, TheBackKeyIsIgnoredForTheRestOfTheVisit) {
    auto vm = Enter();
    EXPECT_TRUE(vm->CanExit());
    // The back key flips CanExit to false, yet it asks for no screen and does not end the visit.
    vm->NativeExit();
    EXPECT_FALSE(vm->CanExit());
    loop.Step(1.0 / 60.0);
    EXPECT_TRUE(machine->requests.empty());
    EXPECT_FALSE(entering.IsCompleted());
}

TEST_F(MainMenuScreenTest, AMissingOrInactivePrivacyButtonAndToggleAreNotWired) {
    // The template is changed before Enter because the visit works on a copy of it. The frame
    // after Destroy lets the toggle go before that copy is made.
    menuTemplate->Find("privacyPolicyButton")->SetActive(false);
    scene.Destroy(*menuTemplate->Find("soundToggle"));
    loop.Step(1.0 / 60.0);
    audio->SetSoundsVolume(true);
    Enter();
    EXPECT_FALSE(View().soundToggle);
    auto privacy = View().privacyPolicyButton;
    ASSERT_TRUE(privacy);
    // Wiring is decided on entering, so a button activated afterwards still does nothing when
    // pressed. The add-on list button then shows that the rest of the menu was wired.
    privacy->gameObject().SetActive(true);
    privacy->Press();
    EXPECT_TRUE(machine->requests.empty());
    View().addonListButton->Press();
    EXPECT_EQ(machine->requests.size(), 1u);
}
