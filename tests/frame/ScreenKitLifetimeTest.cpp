// The screen kit's lifetimes: what work that outlives a call holds of its owner, handlers asked for
// too early, and a screen's one leave.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeepAlive.h"
#include "engine/scene/Scene.h"
#include "frame/core/ScreenViewModelBase.h"

using namespace frame;

namespace {

class Probe final : public engine::ComponentT<Probe> {
public:
    int count = 0;
};

struct Model : std::enable_shared_from_this<Model> {
    int value = 7;
};

class NoMachine final : public IScreenStateMachine {
public:
    std::shared_ptr<IScreenViewModel> CurrentViewModel() const override { return nullptr; }
    std::optional<ScreenViewModelMap> CurrentMapScreen() const override { return std::nullopt; }
    void RunScreen(ScreenViewModelMap screen, std::any) override { runs.push_back(screen); }
    std::vector<ScreenViewModelMap> runs;
};

class Screen final : public ScreenViewModelBase {
public:
    explicit Screen(std::shared_ptr<IScreenStateMachine> machine, bool handlerInConstructor = false)
        : ScreenViewModelBase(std::move(machine)) {
        if (handlerInConstructor) early = Handler(&Screen::Tap);
    }
    engine::Task<void> Enter(std::any) override { co_return; }
    engine::Task<void> Exit() override { co_return; }
    void NativeExit() override {}
    void Dispose() override {}

    void Tap() { ++taps; }
    std::function<void()> MakeHandler() { return Handler(&Screen::Tap); }
    using ScreenViewModelBase::BeginLeave;
    using ScreenViewModelBase::CallOffLeave;
    using ScreenViewModelBase::IsLeaving;
    using ScreenViewModelBase::RunNewScreen;

    std::function<void()> early;
    int taps = 0;
};

}  // namespace

TEST(KeepAlive, HoldsASceneObjectByHandleAndAnythingElseByOwningIt) {
    engine::MainLoop loop;
    engine::Scene scene{&loop, {100.f, 100.f}};
    auto object = scene.CreateGameObject("Probe");
    Probe& counter = *object->AddComponent<Probe>();

    auto handle = engine::KeepAlive(counter);
    static_assert(std::is_same_v<decltype(handle), engine::Handle<Probe>>);
    handle->count = 3;
    scene.Destroy(*object);
    loop.Step(0.01);
    EXPECT_FALSE(handle);  // gone with the scene: the work ends instead of touching freed memory
    EXPECT_THROW(handle->count++, engine::MissingReference);

    auto model = std::make_shared<Model>();
    auto held = engine::KeepAlive(*model);
    static_assert(std::is_same_v<decltype(held), std::shared_ptr<Model>>);
    model.reset();
    EXPECT_EQ(held->value, 7);  // still alive for the work that holds it

    Model unshared;
    EXPECT_THROW(engine::KeepAlive(unshared), engine::InvalidOperation);
    Probe detached;  // not owned by a scene: a handle to it would read as absent for ever
    EXPECT_THROW(engine::KeepAlive(detached), engine::InvalidOperation);
}

TEST(ScreenKit, AHandlerAskedForInTheConstructorFailsLoudlyAndOneAskedLaterStopsWithTheViewModel) {
    auto machine = std::make_shared<NoMachine>();
    EXPECT_THROW(std::make_shared<Screen>(machine, true), engine::InvalidOperation);

    auto screen = std::make_shared<Screen>(machine);
    auto handler = screen->MakeHandler();
    handler();
    EXPECT_EQ(screen->taps, 1);
    std::weak_ptr<Screen> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired());  // the handler does not keep the view-model alive
    EXPECT_NO_THROW(handler());
}

TEST(ScreenKit, AScreenLeavesOnceAndAnotherLeaveMayBeginOnlyAfterOneWasCalledOff) {
    auto machine = std::make_shared<NoMachine>();
    auto screen = std::make_shared<Screen>(machine);
    EXPECT_TRUE(screen->CanExit());
    EXPECT_TRUE(screen->BeginLeave());
    EXPECT_FALSE(screen->BeginLeave());  // the back key after the back button
    EXPECT_FALSE(screen->CanExit());

    screen->CallOffLeave();  // the user chose to stay
    EXPECT_TRUE(screen->CanExit());  // the back key reaches the screen again
    EXPECT_TRUE(screen->BeginLeave());

    screen->RunNewScreen(ScreenViewModelMap::MainMenu);
    screen->CallOffLeave();  // too late: the screen has left
    EXPECT_FALSE(screen->CanExit());
    EXPECT_FALSE(screen->BeginLeave());
    screen->RunNewScreen(ScreenViewModelMap::Settings);
    EXPECT_EQ(machine->runs, std::vector<ScreenViewModelMap>{ScreenViewModelMap::MainMenu});
}
