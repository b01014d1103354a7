/*
 * Runs the template screen through a real container, state machine, screen table and mapper, so
 * the wiring itself is under test. The fixture stores a view template, binds the machine and
 * mapper, installs the template screen and builds the container; stepping the loop then enters the
 * first screen. Visits are observed through the children of the save zone and the machine's
 * current view-model. Other tests cover wrong parameters, conflicting or missing entries in the
 * screen table, and the root canvas's scale and bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/navigation/ScreenTable.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "frame/template/TemplateScreenInstaller.h"
#include "frame/template/TemplateScreenViewModel.h"
#include "frame/ui/RootCanvas.h"
#include "support/ScreenStage.h"

using namespace frame;

namespace {

// The references are shorthand for members of the stage, which is declared first so that they bind
// to an object that already exists.
struct AppFixture : ::testing::Test {
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    engine::Handle<RootCanvas>& rootCanvas = stage.rootCanvas;
    engine::Handle<engine::GameObject>& saveZone = stage.saveZone;
    engine::Handle<ScreenStateMachine> machine;

    AppFixture() {
        // The rectangles expected below are in these pixels, so the size is set before anything is
        // laid out.
        engine::Screen::SetSize(540, 960);
        rootCanvas->canvasScaler = stage.canvas->AddComponent<engine::CanvasScaler>();

        // The stored view is only the source for copies: the save zone holds a single child during
        // a visit, the copy made for it.
        auto stored = scene.CreateTemplate("TemplateScreenView");
        auto view = stored->AddComponent<TemplateScreenView>();

        auto systems = scene.CreateGameObject("Systems");
        machine = systems->AddComponent<ScreenStateMachine>();
        auto installer = systems->AddComponent<TemplateScreenInstaller>();
        installer->templateScreenView = view;

        // The skeleton enters itself under its own value; the fixture maps the first screen to it too.
        ScreenTable::Of(container).Add<TemplateScreenViewModel>(ScreenViewModelMap::Bootstrap);
        // Binds the component that already lives in the scene, so the container hands out this
        // machine and does not create another.
        container.Bind<IScreenStateMachine, ScreenStateMachine>().FromInstance(*machine).NonLazy();
        container.Bind<ScreenTypeMapper>().AsSingle().NonLazy();
        container.Install(*installer);
        // Comes after all the bindings, the installer's included, so that the objects are created
        // with everything they need in place.
        container.Build();
    }
};

}  // namespace

TEST_F(AppFixture, TheContainerBuildsEachVisitAFreshViewCopyUnderTheSafeAreaAndTheBackKeyReturns) {
    loop.Step(0.02);
    loop.Step(0.02);
    ASSERT_EQ(saveZone->childCount(), 1);
    engine::GameObject* first = saveZone->GetChild(0);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->rectTransform().WorldRect(), (engine::Rect{0.f, 0.f, 540.f, 960.f}));
    auto vm = std::dynamic_pointer_cast<TemplateScreenViewModel>(machine->CurrentViewModel());
    ASSERT_TRUE(vm);

    // A handle turns empty when its object is destroyed; the raw pointer would not show that.
    engine::Handle<engine::GameObject> firstHandle(first);
    // Bootstrap and Template share one view-model class but are different screen values, so this
    // is a real switch and is not refused as a screen already entered.
    vm->Leave(ScreenViewModelMap::Template);
    for (int i = 0; i < 5; ++i) loop.Step(0.02);
    EXPECT_FALSE(firstHandle);  // destroyed before the next copy was made
    ASSERT_EQ(saveZone->childCount(), 1);
    EXPECT_NE(saveZone->GetChild(0), first);
    auto second = machine->CurrentViewModel();
    ASSERT_TRUE(second);
    EXPECT_NE(second, vm);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Template);

    // The back key leads to the screen that opened the template.
    ASSERT_TRUE(second->CanExit());
    second->NativeExit();
    // The back key is used up at once, although the switch itself takes further frames.
    EXPECT_FALSE(second->CanExit());
    for (int i = 0; i < 5; ++i) loop.Step(0.02);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Bootstrap);
    // Going back builds a new view-model for the screen and does not revive an old one.
    EXPECT_NE(machine->CurrentViewModel(), second);
}

TEST_F(AppFixture, AParameterOfAnotherTypeIsOneErrorNamingTheScreenThatAskedAndTheOneEntered) {
    engine::LogCapture log;
    loop.Step(0.02);
    auto vm = std::dynamic_pointer_cast<TemplateScreenViewModel>(machine->CurrentViewModel());
    ASSERT_TRUE(vm);
    // A request made past the typed way: the template takes no parameter.
    machine->RunScreen(ScreenViewModelMap::Template, std::string("not a parameter"));
    // This request queues behind the direct one, so the template is entered with the string. The
    // leave is still needed, because Bootstrap has to finish before any request is served.
    vm->Leave(ScreenViewModelMap::Template);
    for (int i = 0; i < 5; ++i) loop.Step(0.02);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Template);
    // The empty text matches any message, so this counts all errors: the bad parameter is reported
    // once and causes no further ones.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The screen takes no parameter (Bootstrap opened Template"));
}

TEST_F(AppFixture, ASecondClassForAnInstalledScreenIsAnErrorNamingBoth) {
    // Caught by hand because the text of the message is checked, not just its type. FAIL covers
    // the case where nothing is thrown.
    try {
        ScreenTable::Of(container).Add<RootCanvas>(ScreenViewModelMap::Template);
        FAIL() << "the second class replaced the first";
    } catch (const engine::InvalidOperation& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Template"), std::string::npos) << message;
        EXPECT_NE(message.find("TemplateScreenViewModel"), std::string::npos) << message;
        EXPECT_NE(message.find("RootCanvas"), std::string::npos) << message;
    }
    // The refused call leaves the installer's entry as it was.
    EXPECT_EQ(ScreenTable::Of(container).Find(ScreenViewModelMap::Template),
              std::type_index(typeid(TemplateScreenViewModel)));
}

TEST_F(AppFixture, AScreenWithoutAViewModelClassEndsItsSwitchWithAClearError) {
    ScreenTypeMapper mapper(container);
    // No class was entered for this screen in the table, so Resolve throws instead of returning
    // null.
    EXPECT_THROW(mapper.Resolve(ScreenViewModelMap::OpenAddonPage), engine::KeyNotFound);
    // The table accepts a class that is not a view-model, since Settings has no entry yet; the
    // mistake comes out only when the mapper resolves it.
    ScreenTable::Of(container).Add<RootCanvas>(ScreenViewModelMap::Settings);
    ScreenTypeMapper wrongType(container);
    EXPECT_THROW(wrongType.Resolve(ScreenViewModelMap::Settings), engine::InvalidCast);
}

TEST_F(AppFixture, RootCanvasScaleFactorFollowsTheScreenShapeAndBoundsFollowTheCorners) {
    // The whole reference fits: width decides on tall screens, height on wide ones, and a turn of
    // a tablet changes it.
    rootCanvas->canvasScaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The factor is the smaller of width / 1080 and height / 1920. Here both give 0.5; 1080 x 2400
    // gives 1 and 1.25, so 1; 1920 x 1200 gives about 1.78 and 0.625, so 0.625.
    EXPECT_FLOAT_EQ(rootCanvas->GetScaleFactor(), 0.5f);
    engine::Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(rootCanvas->GetScaleFactor(), 1.f);
    engine::Screen::SetSize(1920, 1200);
    EXPECT_FLOAT_EQ(rootCanvas->GetScaleFactor(), 0.625f);
    // Restores the fixture's size, which the bounds check below relies on.
    engine::Screen::SetSize(540, 960);

    RootCanvas other;
    EXPECT_FLOAT_EQ(other.GetScaleFactor(), 1.f);  // no scaler

    // The result is in screen pixels, not reference units: at a scale of 0.5 the zone still
    // measures 540 x 960.
    const auto bounds = rootCanvas->GetScreenSpaceBounds(saveZone->rectTransform());
    EXPECT_EQ(bounds, (engine::Rect{0.f, 0.f, 540.f, 960.f}));
}
