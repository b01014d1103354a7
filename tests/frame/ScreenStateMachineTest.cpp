/*
 * Drives the screen state machine frame by frame with fake screens and checks which screen is
 * current, in what order screens live and end, and who gets the back key. The fixture's mapper
 * makes a FakeScreen for each request, and every step of a screen's life adds a line to one shared
 * trace that the tests compare or count. Requests queue up in the machine, and the next one is
 * served only when the current screen has finished. Nothing advances by itself: a test asks for a
 * leave or reports a key, then runs frames to see the effect.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/RunUntilComplete.h"
#include "engine/tasks/Waits.h"
#include "frame/core/ScreenViewModelBase.h"
#include "engine/android/DeviceOverlayHost.h"
#include "engine/sdk/AdOverlayHost.h"
#include "frame/navigation/IBackKeyLayer.h"
#include "frame/navigation/NativeInputSystem.h"
#include "frame/navigation/ScreenStateMachine.h"
#include "frame/navigation/ScreenTypeMapper.h"
#include "support/ScreenStage.h"

using namespace frame;
using engine::Task;

namespace {

// A layer that, while up, takes the back key: one that closes on it, or one that holds it.
class FakeBackKeyLayer final : public engine::ComponentT<FakeBackKeyLayer>, public IBackKeyLayer {
public:
    // Tests set this to change the layer's rank; a layer with OverlayOrder is asked before one
    // with PopupOrder.
    int order = PopupOrder;
    bool up = false;
    bool closesOnBack = true;
    int taken = 0;
    int BackKeyOrder() const override { return order; }
    // Returning false passes the key on to the next layer or the screen. The count rises only for
    // keys really taken, so a test can tell a held key from one that never came.
    bool TakeBackKey() override {
        if (!up) return false;
        ++taken;
        if (closesOnBack) up = false;
        return true;
    }
};

// Screens keep a reference to this log, so it has to outlive any call into them.
struct Trace {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
};

// A screen that enters after one frame, leaves when asked, hides over two frames.
class FakeScreen : public ScreenViewModelBase {
public:
    FakeScreen(std::shared_ptr<IScreenStateMachine> machine, Trace& trace, std::string name, bool failEnter)
        : ScreenViewModelBase(std::move(machine)),
          _trace(trace),
          _name(std::move(name)),
          _failEnter(failEnter) {}

    // The work runs in a static coroutine that receives an owning pointer as its parameter. The
    // coroutine frame keeps that copy, so the screen stays alive across the waits even if everyone
    // else lets go of it. This needs a screen owned by a shared_ptr; KeepAlive throws otherwise.
    Task<void> Enter(std::any param) override { return EnterAsync(engine::KeepAlive(*this), std::move(param)); }
    Task<void> Exit() override { return ExitAsync(engine::KeepAlive(*this)); }
    void NativeExit() override {
        // Turns CanExit false so that a second press does not come here again. It does not start a
        // leave: a later Leave still works.
        StopBackKey();
        _trace.Add(_name + ".NativeExit");
    }
    void Dispose() override {
        _trace.Add(_name + ".Dispose");
        disposed = true;
    }
    // Opens the base class's request to the tests. Only the first call for a screen counts.
    void Leave(ScreenViewModelMap next) { RunNewScreen(next); }

    bool disposed = false;
    std::any receivedParam;

private:
    // Enter lasts as long as the screen is shown: after one frame it waits for the leave, and only
    // then does it finish and let the machine go on to Exit. A failing screen throws before its
    // Shown line and never reaches that wait.
    static Task<void> EnterAsync(std::shared_ptr<FakeScreen> self, std::any param) {
        self->receivedParam = std::move(param);
        self->_trace.Add(self->_name + ".Enter");
        co_await engine::YieldFrame();
        if (self->_failEnter) throw engine::ArgumentError("enter failed");
        self->_trace.Add(self->_name + ".Shown");
        co_await self->WaitForLeave();
    }
    static Task<void> ExitAsync(std::shared_ptr<FakeScreen> self) {
        self->_trace.Add(self->_name + ".Exit");
        // Two frames of hiding make an overlap visible: if the next screen were resolved early,
        // its line would land between Exit and Hidden.
        co_await engine::YieldFrame();
        co_await engine::YieldFrame();
        self->_trace.Add(self->_name + ".Hidden");
    }

    Trace& _trace;
    std::string _name;
    bool _failEnter;
};

class FakeMapper : public ScreenTypeMapper {
public:
    // Has to be set before the first Resolve, as calling an empty std::function throws.
    std::function<std::shared_ptr<IScreenViewModel>(ScreenViewModelMap)> make;
    std::shared_ptr<IScreenViewModel> Resolve(ScreenViewModelMap screen) override { return make(screen); }
};

// The stage is declared first and so destroyed last, after the handles, trace and screens that
// refer to its scene or are used by it.
struct MachineFixture : ::testing::Test {
    testsupport::ScreenStage stage;
    engine::MainLoop& loop = stage.loop;
    engine::Scene& scene = stage.scene;
    Trace trace;
    // Shares no ownership: it is built by aliasing an empty shared_ptr, so it never deletes the
    // component and does not keep it alive. It must not be used once the scene has destroyed the
    // machine.
    std::shared_ptr<ScreenStateMachine> machinePtr;
    engine::Handle<ScreenStateMachine> machine;
    std::shared_ptr<FakeMapper> mapper = std::make_shared<FakeMapper>();
    // Counts the screens made per value and gives each its number, so the first bootstrap screen
    // is traced as Bootstrap1 and a second visit would be Bootstrap2.
    std::map<ScreenViewModelMap, int> made;
    // Keeps screens alive after the machine has dropped them, so their flags can still be read.
    std::vector<std::shared_ptr<FakeScreen>> screens;
    // Read when a screen is resolved, so a value must be put in before the frames that make that
    // screen.
    std::set<ScreenViewModelMap> failing;

    MachineFixture() {
        auto object = scene.CreateGameObject("Systems");
        machine = object->AddComponent<ScreenStateMachine>();
        // The state machine lives as long as the scene; the screens hold it as their navigator.
        machinePtr = std::shared_ptr<ScreenStateMachine>(std::shared_ptr<void>(), machine.Get());
        mapper->make = [this](ScreenViewModelMap screen) {
            const std::string name = std::string(ToString(screen)) + std::to_string(++made[screen]);
            trace.Add("resolve " + name);
            auto vm = std::make_shared<FakeScreen>(machinePtr, trace, name, failing.count(screen) > 0);
            screens.push_back(vm);
            return vm;
        };
        machine->SetScreenTypeMapper(mapper);
    }

    // Each frame is 0.02 seconds, which matters where a test waits for a delay.
    void Frames(int n) { stage.Frames(n, 0.02); }
    // Null while no screen is current, hence the ASSERT_TRUE before it is used.
    std::shared_ptr<FakeScreen> Current() {
        return std::dynamic_pointer_cast<FakeScreen>(machine->CurrentViewModel());
    }
};

}  // namespace

TEST_F(MachineFixture, StartsWithBootstrapAndTheNextScreenWaitsForTheWholeLifeOfTheCurrentOne) {
    // The fixture runs no frames, so the machine has not yet asked for its first screen.
    EXPECT_FALSE(machine->CurrentMapScreen().has_value());
    Frames(3);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Bootstrap);
    auto bootstrap = Current();
    ASSERT_TRUE(bootstrap);
    EXPECT_FALSE(bootstrap->receivedParam.has_value());

    bootstrap->Leave(ScreenViewModelMap::MainMenu);
    Frames(10);
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"resolve Bootstrap1", "Bootstrap1.Enter", "Bootstrap1.Shown",
                                        "Bootstrap1.Exit", "Bootstrap1.Hidden", "Bootstrap1.Dispose",
                                        "resolve MainMenu1", "MainMenu1.Enter", "MainMenu1.Shown"}));
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
}

// The queue holds Bootstrap, Settings, AddonList in that order. When Bootstrap leaves, the first
// request is refused with a warning and Settings enters. Settings' request for MainMenu then joins
// behind AddonList, so a leave does not always lead straight to the screen it names.
TEST_F(MachineFixture, QueuedRequestsAreServedInOrderAndTheCurrentScreenTwiceIsRefusedOnce) {
    engine::LogCapture log;
    Frames(3);
    machine->RunScreen(ScreenViewModelMap::Bootstrap,
                       {});  // waits for the gate, then finds Bootstrap current
    Current()->Leave(ScreenViewModelMap::Settings);
    machine->RunScreen(ScreenViewModelMap::AddonList, std::string("param"));
    Frames(12);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "This screen has already been entered."), 1);
    EXPECT_EQ(made[ScreenViewModelMap::Bootstrap], 1);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Settings);
    EXPECT_EQ(made[ScreenViewModelMap::AddonList], 0);  // still waiting behind Settings

    Current()->Leave(ScreenViewModelMap::MainMenu);
    Frames(12);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::AddonList);
    EXPECT_EQ(std::any_cast<std::string>(Current()->receivedParam), "param");
    Frames(12);
    EXPECT_EQ(made[ScreenViewModelMap::MainMenu], 0);  // Settings' own request waits behind AddonList's
    // The leave asks for Instructions, yet MainMenu comes next because it was queued earlier.
    Current()->Leave(ScreenViewModelMap::Instructions);
    Frames(12);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
}

TEST_F(MachineFixture, ASecondLeaveOfTheSameScreenDoesNothing) {
    Frames(3);
    auto bootstrap = Current();
    bootstrap->Leave(ScreenViewModelMap::MainMenu);
    bootstrap->Leave(ScreenViewModelMap::Settings);  // a double tap
    EXPECT_FALSE(bootstrap->CanExit());
    Frames(12);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
    EXPECT_EQ(made[ScreenViewModelMap::Settings], 0);
    // More frames show that the ignored Settings request was dropped and not merely delayed.
    Frames(12);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
}

TEST_F(MachineFixture, TheBackKeyReachesOnlyAScreenThatAcceptsIt) {
    auto inputObject = scene.CreateGameObject("Input");
    auto input = inputObject->AddComponent<NativeInputSystem>();
    input->SetScreenStateMachine(machinePtr);

    // Before any screen: the machine has not started, so there is no view-model to call.
    machine->gameObject().SetActive(false);
    engine::Input::ReportKeyDown(engine::Key::Escape);
    Frames(1);
    ASSERT_FALSE(machine->CurrentViewModel());
    machine->gameObject().SetActive(true);
    Frames(3);
    auto bootstrap = Current();
    ASSERT_TRUE(bootstrap);
    EXPECT_TRUE(bootstrap->CanExit());  // the early press did not reach it
    engine::Input::ReportKeyDown(engine::Key::Escape);
    Frames(1);
    engine::Input::ReportKeyDown(engine::Key::Escape);  // CanExit is now false
    Frames(1);
    // Of the two presses sent to Bootstrap only the first arrived.
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "Bootstrap1.NativeExit"), 1);

    bootstrap->Leave(ScreenViewModelMap::MainMenu);
    Frames(12);
    EXPECT_TRUE(bootstrap->disposed);
    EXPECT_NE(Current(), bootstrap);  // a disposed screen is never current
    engine::Input::ReportKeyDown(engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "MainMenu1.NativeExit"), 1);
}

TEST_F(MachineFixture, AScreenWhoseEnterFailedIsDisposedWhenTheNextRequestPassesTheGate) {
    engine::LogCapture log;
    // Comes before the first frames, since Bootstrap is resolved in them.
    failing.insert(ScreenViewModelMap::Bootstrap);
    Frames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "enter failed"));
    auto failed = screens.front();
    // A failed Enter is logged, but the screen stays current and undisposed until another request
    // arrives.
    EXPECT_FALSE(failed->disposed);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::Bootstrap);

    // Asks the machine directly, because the failed screen is no longer waiting for a leave that
    // could open the gate.
    machine->RunScreen(ScreenViewModelMap::MainMenu, {});
    Frames(3);
    EXPECT_TRUE(failed->disposed);
    EXPECT_EQ(machine->CurrentMapScreen(), ScreenViewModelMap::MainMenu);
    // Exit is skipped for a screen whose Enter failed; only Dispose runs.
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "Bootstrap1.Exit"), 0);
}

TEST_F(MachineFixture, WhileAFullScreenAdOrTheConsentFormIsUpTheBackKeyIsTheirs) {
    auto inputObject = scene.CreateGameObject("Input");
    auto input = inputObject->AddComponent<NativeInputSystem>();
    input->SetScreenStateMachine(machinePtr);
    Frames(3);
    auto nativeExits = [&] { return std::count(trace.lines.begin(), trace.lines.end(), "Bootstrap1.NativeExit"); };

    engine::sdk::AdOverlayHost host;
    engine::sdk::FullScreenAdSession::Options options;
    // The first press comes at once, well inside the half second. The 30 frames that follow add
    // 0.6 seconds, so the second press falls after the delay.
    options.presentation.closeDelay = 0.5;
    auto ad = host.OpenFullScreen(options);
    ASSERT_TRUE(ad);
    engine::Input::ReportKeyDown(engine::Key::Escape);  // before the ad may close: swallowed
    Frames(1);
    EXPECT_TRUE(ad->IsOpen());
    Frames(30);
    engine::Input::ReportKeyDown(engine::Key::Escape);  // now it closes the ad
    Frames(1);
    EXPECT_FALSE(ad->IsOpen());
    EXPECT_EQ(nativeExits(), 0);

    auto consent = host.OpenConsentDialog([](bool) {});
    engine::Input::ReportKeyDown(engine::Key::Escape);
    Frames(1);
    // Unlike the ad, the consent form is not closed by the key; it only swallows it and stays
    // until it is answered.
    EXPECT_TRUE(consent->IsOpen());
    EXPECT_EQ(nativeExits(), 0);
    consent->Decline();

    engine::Input::ReportKeyDown(engine::Key::Escape);  // nothing up: the screen gets it
    Frames(1);
    EXPECT_EQ(nativeExits(), 1);
}

// Walks down the order one stage at a time: share sheet, overlay, popup, screen. Each press is
// used up by the first taker, so the states of the lower ones prove that it went no further.
TEST_F(MachineFixture, TheBackKeyGoesToTheTopmostLayerFirstAndOnlyThenToTheScreen) {
    auto inputObject = scene.CreateGameObject("Input");
    auto input = inputObject->AddComponent<NativeInputSystem>();
    input->SetScreenStateMachine(machinePtr);
    auto popup = scene.CreateGameObject("Popup")->AddComponent<FakeBackKeyLayer>();
    auto overlay = scene.CreateGameObject("Overlay")->AddComponent<FakeBackKeyLayer>();
    overlay->order = IBackKeyLayer::OverlayOrder;
    // Holds the key without closing, so both presses below must end here and raise its count to 2.
    overlay->closesOnBack = false;
    auto device = engine::android::DeviceOverlayHost::Shared();
    device->AttachScene(scene, loop);
    Frames(3);
    auto nativeExits = [&] { return std::count(trace.lines.begin(), trace.lines.end(), "Bootstrap1.NativeExit"); };
    auto back = [&] {
        engine::Input::ReportKeyDown(engine::Key::Escape);
        Frames(1);
    };

    // The share sheet over a popup: the sheet closes, the popup stays.
    popup->up = true;
    device->ShowShareSheet("text");
    back();
    EXPECT_FALSE(device->IsShareSheetOpen());
    EXPECT_TRUE(popup->up);
    // The overlay over the popup holds the key for as long as it is up, whatever the order in the scene.
    overlay->up = true;
    back();
    back();
    EXPECT_EQ(overlay->taken, 2);
    EXPECT_TRUE(popup->up);
    overlay->up = false;
    back();
    EXPECT_FALSE(popup->up);
    EXPECT_EQ(nativeExits(), 0);
    // A disabled layer is not asked.
    popup->up = true;
    // The popup still says it is up, so only being disabled keeps it from the key. Its flag stays
    // true afterwards because TakeBackKey was not called.
    popup->SetEnabled(false);
    back();
    EXPECT_EQ(nativeExits(), 1);
    EXPECT_TRUE(popup->up);
}
