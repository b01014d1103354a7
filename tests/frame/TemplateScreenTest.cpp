/*
 * Runs the template screen through the real container, installer, mapper and state machine, so the
 * tests cover the wiring between them. The fixture registers the view template and the screen
 * entries, then builds the container, and stepping the loop makes the machine resolve its first
 * screen. Other tests ask the mapper and the root canvas directly.
 */
#include <gtest/gtest.h>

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

struct AppFixture : ::testing::Test {
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    engine::Container& container = stage.container;
    engine::Handle<RootCanvas>& rootCanvas = stage.rootCanvas;
    engine::Handle<engine::GameObject>& saveZone = stage.saveZone;
    engine::Handle<ScreenStateMachine> machine;

    AppFixture() {
        engine::Screen::SetSize(540, 960);
        rootCanvas->canvasScaler = stage.canvas->AddComponent<engine::CanvasScaler>();

        // A template serves as the source for copies, which is why the first test finds exactly
        // one child under the safe area: the current copy.
        auto stored = scene.CreateTemplate("TemplateScreenView");
        auto view = stored->AddComponent<TemplateScreenView>();

        auto systems = scene.CreateGameObject("Systems");
        machine = systems->AddComponent<ScreenStateMachine>();
        auto installer = systems->AddComponent<TemplateScreenInstaller>();
        installer->templateScreenView = view;

        // The skeleton enters itself as Bootstrap; the fixture maps a second screen to it.
        ScreenTable::Of(container).Add<TemplateScreenViewModel>(ScreenViewModelMap::MainMenu);
        container.Bind<IScreenStateMachine, ScreenStateMachine>().FromInstance(*machine).NonLazy();
        container.Bind<ScreenTypeMapper>().AsSingle().NonLazy();
        // Installing adds the screen's own bindings, so it has to come before Build, as do the
        // table entry and the bindings above.
        container.Install(*installer);
        container.Build();
    }
};

}  // namespace

TEST_F(AppFixture, TheContainerBuildsEachVisitAFreshViewCopyUnderTheSafeArea) {
    loop.Step(0.02);
    loop.Step(0.02);
    ASSERT_EQ(saveZone->childCount(), 1);
    engine::GameObject* first = saveZone->GetChild(0);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->rectTransform().WorldRect(), (engine::Rect{0.f, 0.f, 540.f, 960.f}));
    auto vm = std::dynamic_pointer_cast<TemplateScreenViewModel>(machine->CurrentViewModel());
    ASSERT_TRUE(vm);
    EXPECT_THROW(vm->NativeExit(), engine::NotImplemented);

    // The handle turns false when its object is destroyed, so the old view can be checked after
    // the switch without touching the raw pointer's target.
    engine::Handle<engine::GameObject> firstHandle(first);
    vm->Leave(ScreenViewModelMap::MainMenu);
    for (int i = 0; i < 5; ++i) loop.Step(0.02);
    EXPECT_FALSE(firstHandle);  // destroyed before the next copy was made
    ASSERT_EQ(saveZone->childCount(), 1);
    EXPECT_NE(saveZone->GetChild(0), first);
    EXPECT_NE(machine->CurrentViewModel(), vm);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
}

TEST_F(AppFixture, AScreenWithoutAViewModelClassEndsItsSwitchWithAClearError) {
    ScreenTypeMapper mapper(container);
    // No table entry exists for this screen, so the lookup itself fails.
    EXPECT_THROW(mapper.Resolve(ScreenViewModelMap::OpenAddonPage), engine::KeyNotFound);
    // This entry exists but names a class that is no screen view-model, so the lookup succeeds and
    // the conversion fails. The second mapper is created after the entry is added.
    ScreenTable::Of(container).Add<RootCanvas>(ScreenViewModelMap::Settings);
    ScreenTypeMapper wrongType(container);
    EXPECT_THROW(wrongType.Resolve(ScreenViewModelMap::Settings), engine::InvalidCast);
}

TEST_F(AppFixture, RootCanvasScaleFactorIsComputedOnceAndBoundsFollowTheCorners) {
    // Must precede the first GetScaleFactor, whose result is kept. At match 0 the width alone
    // decides: 540 gives 0.5, so 1080 would give 1.0 if it were computed again.
    rootCanvas->canvasScaler->SetMatchWidthOrHeight(0.f);
    EXPECT_FLOAT_EQ(rootCanvas->GetScaleFactor(), 0.5f);
    engine::Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(rootCanvas->GetScaleFactor(), 0.5f);

    RootCanvas other;
    EXPECT_FLOAT_EQ(other.GetScaleFactor(), 1.f);  // no scaler that matches width or height

    // The rectangle still measures 540 by 960, although the screen size was doubled above and no
    // frame has run since.
    const auto bounds = rootCanvas->GetScreenSpaceBounds(saveZone->rectTransform());
    EXPECT_EQ(bounds, (engine::Rect{0.f, 0.f, 540.f, 960.f}));
}
