/*
 * Runs small JSON command scripts through an AutomationDriver against a fake UI and checks exit
 * codes, input events, log entries and scene state. The fixture builds one fixed scene. Its Run
 * parses a script into a new driver and alternates a driver tick with a main loop step until the
 * driver returns a code. The fake wall clock moves only when a test loop advances it, so timeouts
 * cost no real waiting. Scene, loop, event log file and wall time live for a whole test, so a
 * later Run in the same test starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "FakeUi.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/EventLog.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Input.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Screen.h"
#include "support/FileFaults.h"

using namespace engine;
using namespace automationtest;

namespace {

// Counts the frames in which the back key was down.
struct BackKeyProbe : ComponentT<BackKeyProbe> {
    int frames = 0;
    void Update() override {
        if (Input::GetKeyDown(Key::Escape)) ++frames;
    }
};

// Member order matters: the log opens a file inside folder and both ui and log are given loop, so
// those are built first and destroyed last. The driver gets a pointer to ui and, declared after
// it, goes before it.
struct DriverFixture : ::testing::Test {
    testsupport::TempFolder folder;
    MainLoop loop;
    Scene scene{&loop, {540.f, 960.f}};
    FakeUi ui{loop, scene};
    EventLog log{folder / "events.jsonl", loop};
    // Seconds of fake wall time. The drivers read it through a lambda at each call, so it must
    // grow together with the loop's steps or wall-clock timeouts never run out.
    double wall = 0.0;
    // Optional because a driver belongs to one script: each run replaces it. The last one stays
    // after Run returns, which is how tests read failure().
    std::optional<AutomationDriver> driver;
    std::function<void(int, int)> resizer;  // handed to each run's driver when set

    Handle<GameObject> canvas, button, toggle, hidden, scroll, content;

    // Positions are offsets from the centre of the 540 x 960 canvas, y up. The button at (0, 300)
    // is therefore centred at (270, 480 + 300) = (270, 780) and the toggle at (270, 880). Many
    // expected numbers in the tests follow from this layout, so moving an object here means
    // working them out again.
    DriverFixture() {
        canvas = scene.CreateGameObject("Canvas");
        canvas->rectTransform().StretchToParent();

        button = Make("continueButton", canvas.Get(), {0.f, 300.f}, {200.f, 80.f});
        button->AddComponent<FakeClickable>();
        // The text sits on a child of the button while the clickable is on the button itself, so a
        // tap by text has to end up at the parent.
        Make("Label", button.Get(), {0.f, 0.f}, {200.f, 80.f})->AddComponent<FakeLabel>("Continue");

        toggle = Make("soundToggle", canvas.Get(), {0.f, 400.f}, {100.f, 50.f});
        toggle->AddComponent<FakeSwitch>();
        // Shares the button's centre but is inactive, so it must neither be found by a tap nor get
        // in the way of the button.
        hidden = Make("Hidden", canvas.Get(), {0.f, 300.f}, {10.f, 10.f});
        hidden->SetActive(false);

        // A 400 x 400 viewport centred at (270, 330); ten 100-high items stacked from its top.
        scroll = Make("List", canvas.Get(), {0.f, -150.f}, {400.f, 400.f});
        content = scene.CreateGameObject("Content", scroll.Get());
        auto& rt = content->rectTransform();
        // Anchored and pivoted at the top centre, the content starts with its top on the
        // viewport's top, and a growing anchored y means it has scrolled up.
        rt.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        rt.SetPivot({0.5f, 1.f});
        rt.SetSizeDelta({400.f, 1000.f});
        for (int i = 0; i < 10; ++i) {
            // Item i hangs from y = 530 - 100 * i and its centre is at 480 - 100 * i. Item3 ends
            // exactly at the viewport's lower edge, 130. Item4 has its centre at 80, below the
            // viewport but still in the window, and Item7 at -220, below the window.
            auto item = Make("Item" + std::to_string(i), content.Get(), {0.f, -100.f * i}, {400.f, 100.f});
            item->rectTransform().SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
            item->rectTransform().SetPivot({0.5f, 1.f});
            item->AddComponent<FakeClickable>();
            item->AddComponent<FakeLabel>("Item " + std::to_string(i));
        }
        auto fake = scroll->AddComponent<FakeScroll>();
        fake->content = content;
    }

    // Pause and focus are reported through static calls, not through the fixture, so a script that
    // ends paused or blurred would otherwise pass that state on to the next test.
    ~DriverFixture() override {
        AppLifecycle::ReportPause(false);
        AppLifecycle::ReportFocus(true);
    }

    // Sets only position and size and leaves the default anchors, so a caller that wants other
    // anchors sets them afterwards, as the list items do.
    Handle<GameObject> Make(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
        auto o = scene.CreateGameObject(name, parent);
        o->rectTransform().SetAnchoredPosition(position);
        o->rectTransform().SetSizeDelta(size);
        return o;
    }

    // Runs the script to its end, a frame of 1/60 s per tick (the fake wall clock keeps pace).
    int Run(const std::string& script, Renderer* renderer = nullptr, int maxFrames = 5000) {
        // Replacing the driver drops everything set on the old one, busy probes included. A test
        // that needs a probe has to build its driver and drive the loop by hand.
        driver.emplace(AutomationScript::Parse(script), &ui, [this] { return wall; });
        if (resizer) driver->SetResizer(resizer);
        // 5000 frames are about 83 s of fake time, longer than the timeouts used in these scripts,
        // so a wait fails through the driver before this limit is reached.
        for (int i = 0; i < maxFrames; ++i) {
            // The tick comes before the step, so input it sends is there for the components
            // updated in that same round. Once a code is returned the loop is not stepped again.
            if (auto code = driver->Tick(loop, scene, renderer)) return *code;
            loop.Step(1.0 / 60.0);
            wall += 1.0 / 60.0;
        }
        // A fatal assertion needs a function returning void, so this records a failure and returns
        // -1, which differs from the 0 and 3 the tests expect.
        ADD_FAILURE() << "the script did not end";
        return -1;
    }

    // Reads the file from its start each time, so the result holds the matching events of all runs
    // in the test so far, oldest first. Tests with several runs look at back() for the newest one.
    std::vector<nlohmann::json> Events(const std::string& kind) {
        std::vector<nlohmann::json> out;
        std::istringstream in(testsupport::ReadFile(folder / "events.jsonl"));
        std::string line;
        while (std::getline(in, line)) {
            // A line that is not valid JSON throws here and fails the test, so this also checks
            // that each line of the log stands as its own document.
            auto j = nlohmann::json::parse(line);
            if (j["event"] == kind) out.push_back(j);
        }
        return out;
    }
};

}  // namespace

TEST_F(DriverFixture, TapsByNameTextAndPointAndLogsWhatReceivedThem) {
    // The toggle is tapped twice, first by path and then by point, so the two expectations on it
    // see on and then off. A point in the window turns into world y as 960 - 80 = 880.
    const int code =
        Run("{\"cmd\":\"tap\",\"target\":\"continueButton\"}\n"
            "{\"cmd\":\"tap\",\"text\":\"Continue\"}\n"
            "{\"cmd\":\"tap\",\"target\":\"Canvas/soundToggle\"}\n"
            "{\"cmd\":\"expect\",\"target\":\"soundToggle\",\"is_on\":true}\n"
            "{\"cmd\":\"tap_at\",\"x\":270,\"y\":80}\n"  // window y from the top: world y 880, the toggle
            "{\"cmd\":\"expect\",\"target\":\"soundToggle\",\"is_on\":false}\n"
            "{\"cmd\":\"expect\",\"target\":\"continueButton\",\"text\":\"Continue\",\"active\":true}\n"
            "{\"cmd\":\"tap_at\",\"x\":10,\"y\":10}\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(button->GetComponent<FakeClickable>()->clicks, 2);
    const auto taps = Events("tap");
    // Three taps by selector and two by point: tap_at is logged as a tap event too, even when it
    // hits nothing.
    ASSERT_EQ(taps.size(), 5u);
    EXPECT_EQ(taps[0]["target"], "Canvas/continueButton");
    EXPECT_EQ(taps[1]["target"], "Canvas/continueButton");
    EXPECT_EQ(taps[2]["target"], "Canvas/soundToggle");
    EXPECT_EQ(taps[3]["target"], "Canvas/soundToggle");
    EXPECT_TRUE(taps[4]["target"].is_null());  // nothing there takes clicks
    // Press and release reach the event system in separate frames at the target's centre.
    ASSERT_GE(ui.handled.size(), 2u);
    EXPECT_EQ(ui.handled[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(ui.handled[0].position, (Vec2{270.f, 780.f}));
    EXPECT_EQ(ui.handled[1].type, PlatformEventType::PointerUp);
}

TEST_F(DriverFixture, AFailingCommandStopsTheRunWithItsLineAndStatus3) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Each case fails for its own reason. Item4 and Item7 differ in where their centres lie: y 80
    // is inside the window but below the list's lower edge at 130, while y -220 is outside the
    // window altogether. The point x = 600 is past the width of 540.
    const Case cases[] = {
        {"{\"cmd\":\"tap\",\"target\":\"nothing\"}", "no active object matches target \"nothing\""},
        {"{\"cmd\":\"tap\",\"target\":\"Hidden\"}", "no active object matches target \"Hidden\""},
        {"{\"cmd\":\"tap\",\"target\":\"Item4\"}", "is outside its scroll view (scroll_to it first)"},
        {"{\"cmd\":\"tap\",\"target\":\"Item7\"}", "is off screen at (270, -220)"},
        {"{\"cmd\":\"tap_at\",\"x\":600,\"y\":10}", "is outside the window"},
        {"{\"cmd\":\"expect\",\"target\":\"continueButton\",\"text\":\"Go\"}",
         "shows \"Continue\", expected \"Go\""},
        {"{\"cmd\":\"expect\",\"target\":\"soundToggle\",\"is_on\":true}", "is off, expected on"},
        {"{\"cmd\":\"expect\",\"target\":\"Hidden\",\"active\":true}", "target \"Hidden\" is not active"},
        {"{\"cmd\":\"expect\",\"target\":\"Canvas\",\"is_on\":true}", "has no toggle"},
        {"{\"cmd\":\"screenshot\",\"file\":\"x.png\"}", "there is no renderer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture capture;
        const int code = Run("{\"cmd\":\"back\"}\n" + c.line + "\n{\"cmd\":\"quit\"}\n");
        EXPECT_EQ(code, AutomationDriver::kFailureExitCode);
        ASSERT_TRUE(driver->failure());
        EXPECT_EQ(driver->failure()->line, 2);
        // The command is reported as the very text of the script line, so it can be searched for
        // in the script.
        EXPECT_EQ(driver->failure()->command, c.line);
        EXPECT_NE(driver->failure()->reason.find(c.reason), std::string::npos) << driver->failure()->reason;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Automation failed at line 2: " + c.line + ": "));
        EXPECT_TRUE(loop.QuitRequested());
        // The code returned by the tick is also set on the loop, which is asked to quit. The
        // literal 3 pins the number as well as the constant.
        EXPECT_EQ(loop.ExitCode(), 3);
    }
    // The failure is in the event log too, as a log line.
    EXPECT_FALSE(Events("log").empty());
}

TEST_F(DriverFixture, HiddenObjectsCanBeExpectedInactive) {
    // An expectation of inactive has to look among inactive objects, which a tap passes over. The
    // second line gives a text without a target, so the text selects the object and finding it is
    // the whole check.
    EXPECT_EQ(Run("{\"cmd\":\"expect\",\"target\":\"Hidden\",\"active\":false}\n"
                  "{\"cmd\":\"expect\",\"text\":\"Item 3\"}\n"),
              0);
}

TEST_F(DriverFixture, BackAndKeysAreSeenInOneFrameEach) {
    auto probe = canvas->AddComponent<BackKeyProbe>();
    // The wait of 0.1 s, about six frames, keeps the two presses apart. A total of 2 means each
    // press counted as down in a single Update; a press seen twice would give 3 or more.
    EXPECT_EQ(
        Run("{\"cmd\":\"back\"}\n{\"cmd\":\"wait\",\"seconds\":0.1}\n{\"cmd\":\"key\",\"key\":\"Escape\"}\n"),
        0);
    EXPECT_EQ(probe->frames, 2);
}

TEST_F(DriverFixture, PauseResumeFocusAndBlurReachTheAppLifecycle) {
    std::vector<std::string> seen;
    auto p =
        AppLifecycle::OnPause().Subscribe([&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    auto f = AppLifecycle::OnFocus().Subscribe([&](bool focus) { seen.push_back(focus ? "focus" : "blur"); });
    EXPECT_EQ(Run("{\"cmd\":\"blur\"}\n{\"cmd\":\"pause\"}\n{\"cmd\":\"resume\"}\n{\"cmd\":\"focus\"}\n"
                  "{\"cmd\":\"quit\"}\n{\"cmd\":\"pause\"}\n"),
              0);
    // The handlers write to a local vector, while the fixture's destructor reports resume and
    // focus after this body has ended. A handler still connected then would write to a vector that
    // is gone.
    p.Disconnect();
    f.Disconnect();
    // Nothing after quit runs.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(DriverFixture, WaitCountsGameTimeAndWaitForUsesTheWallClock) {
    // Game time runs at half speed: a wait of 1 s takes 2 s of frames.
    loop.SetTimeScale(0.5);
    const double before = loop.RealClock().Time();
    EXPECT_EQ(Run("{\"cmd\":\"wait\",\"seconds\":1}\n"), 0);
    // The tolerance of 0.05 s is three frames, room for the ticks that start and end the command.
    EXPECT_NEAR(loop.RealClock().Time() - before, 2.0, 0.05);
    loop.SetTimeScale(1.0);

    // The hidden object appears after half a second of frames.
    loop.AddTimer(ClockKind::Game, loop.GameClock().Time() + 0.5, [this] { hidden->SetActive(true); });
    // The first wait has 2 s for something that happens after 0.5 s. The second asks for a target
    // that never existed to be gone, which holds at once.
    EXPECT_EQ(Run("{\"cmd\":\"wait_for\",\"target\":\"Hidden\",\"timeout\":2}\n"
                  "{\"cmd\":\"wait_for\",\"target\":\"nothing\",\"state\":\"gone\"}\n"),
              0);

    // Frozen game time does not stretch a wall-clock timeout.
    loop.SetTimeScale(0.0);
    const double wallBefore = wall;
    // With the time scale at 0 the game clock stands still but Run still adds 1/60 s of wall time
    // per frame, so the 1.5 s run out after about 90 frames.
    EXPECT_EQ(Run("{\"cmd\":\"wait_for\",\"text\":\"Never\",\"timeout\":1.5}\n"), 3);
    EXPECT_NEAR(wall - wallBefore, 1.5, 0.05);
    EXPECT_NE(
        driver->failure()->reason.find("timed out after 1.5 s waiting for text \"Never\" to be visible"),
        std::string::npos);
}

TEST_F(DriverFixture, ARealClockWaitAndAnOptionalWaitForGoOnWhileGameTimeStandsStill) {
    // A full-screen ad stops the game clock: a real-time wait still ends, an optional wait_for ends
    // at its timeout and the script goes on.
    loop.SetTimeScale(0.0);
    const double before = loop.RealClock().Time();
    const double wallBefore = wall;
    // The real-time wait takes 60 frames and the optional wait_for 30. The tap after them shows
    // that the script went on and that clicks work with game time frozen.
    EXPECT_EQ(Run("{\"cmd\":\"wait\",\"seconds\":1,\"clock\":\"real\"}\n"
                  "{\"cmd\":\"wait_for\",\"target\":\"adCloseButton\",\"timeout\":0.5,\"optional\":true}\n"
                  "{\"cmd\":\"tap\",\"target\":\"continueButton\"}\n"),
              0);
    // 1 s, then 0.5 s, and a frame or so per command.
    EXPECT_GE(loop.RealClock().Time() - before, 1.5);
    // The limit of 1.7 s leaves 0.2 s, or twelve frames, for the ticks around the commands.
    EXPECT_LT(loop.RealClock().Time() - before, 1.7);
    EXPECT_LT(wall - wallBefore, 1.7);
    EXPECT_EQ(button->GetComponent<FakeClickable>()->clicks, 1);
    // A wait_for that is not optional still fails at its timeout.
    EXPECT_EQ(Run("{\"cmd\":\"wait_for\",\"target\":\"adCloseButton\",\"timeout\":0.5}\n"), 3);
    loop.SetTimeScale(1.0);
}

TEST_F(DriverFixture, WaitIdleWaitsForPendingWorkAndProbes) {
    // A task that waits a few frames, then a short delay.
    auto work = [](int frames) -> Task<void> {
        for (int i = 0; i < frames; ++i) co_await YieldFrame();
        co_await Delay(0.2);
    };
    // 20 frames and the delay of 0.2 s make about 0.33 + 0.2 = 0.53 s, which is where the lower
    // bound of 0.5 s further down comes from.
    auto task = work(20);
    int busyFrames = 30;
    int probeCalls = 0;
    driver.reset();
    const double start = loop.RealClock().Time();
    // Built by hand because the probe has to be added between making the driver and its first
    // tick, which Run leaves no room for.
    driver.emplace(AutomationScript::Parse("{\"cmd\":\"wait_idle\",\"timeout\":5}\n"), &ui,
                   [this] { return wall; });
    driver->AddBusyProbe([&] {
        ++probeCalls;
        // Says busy for the first 29 calls and idle from the 30th on. The driver may therefore end
        // the wait only when both the task and the probe are done.
        return --busyFrames > 0;
    });
    std::optional<int> code;
    // 600 frames are 10 s, twice the command's timeout, so a wait that never ends shows up as code
    // 3 and not as an empty code.
    for (int i = 0; i < 600 && !code; ++i) {
        code = driver->Tick(loop, scene, nullptr);
        loop.Step(1.0 / 60.0);
        wall += 1.0 / 60.0;
    }
    EXPECT_EQ(code, std::optional<int>(0));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_GT(probeCalls, 0);
    EXPECT_GT(loop.RealClock().Time() - start, 0.5);

    // A timer far ahead (a periodic poll) does not keep the app busy; a timeout fails the run.
    loop.AddTimer(ClockKind::Real, loop.RealClock().Time() + 60.0, [] {});
    EXPECT_EQ(Run("{\"cmd\":\"wait_idle\",\"timeout\":1}\n"), 0);
    loop.AddTimer(ClockKind::Game, loop.GameClock().Time() + 0.1, [] {});
    driver.emplace(AutomationScript::Parse("{\"cmd\":\"wait_idle\",\"timeout\":1}\n"), &ui,
                   [this] { return wall; });
    driver->AddBusyProbe([] { return true; });
    // The code of the first run has to go, or the loop below would stop before its first tick.
    code.reset();
    for (int i = 0; i < 600 && !code; ++i) {
        code = driver->Tick(loop, scene, nullptr);
        loop.Step(1.0 / 60.0);
        wall += 1.0 / 60.0;
    }
    EXPECT_EQ(code, std::optional<int>(3));
    EXPECT_NE(driver->failure()->reason.find("did not become idle within 1 s"), std::string::npos);
}

TEST_F(DriverFixture, DragMovesTheScrollViewAndScrollToBringsATargetIntoView) {
    // Script distances use window pixels, where y grows downwards, so -150 moves the pointer up.
    // The content follows and its anchored y rises, to about 140 after the threshold.
    EXPECT_EQ(Run("{\"cmd\":\"drag\",\"target\":\"List\",\"dy\":-150,\"seconds\":0.2}\n"), 0);
    // The content followed the drag upwards, less the 10 pixels of the fake's drag threshold.
    const float moved = content->rectTransform().anchoredPosition().y;
    EXPECT_GT(moved, 120.f);
    EXPECT_LE(moved, 150.f);
    const auto drags = Events("drag");
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]["target"], "Canvas/List");
    EXPECT_EQ(drags[0]["dy"], -150);

    // Unscrolled, Item9 spans y -470 to -370. The content has to move up by 600 to bring its lower
    // edge to the viewport's, at 130. The tap that follows would fail if the item were still
    // outside the view.
    EXPECT_EQ(Run("{\"cmd\":\"scroll_to\",\"target\":\"Item9\"}\n{\"cmd\":\"tap\",\"text\":\"Item 9\"}\n"),
              0);
    const Rect item = scene.Find("Item9")->rectTransform().WorldRect();
    const Rect view = scroll->rectTransform().WorldRect();
    EXPECT_GE(item.yMin(), view.yMin() - 1.f);
    EXPECT_LE(item.yMax(), view.yMax() + 1.f);
    EXPECT_EQ(Events("tap").back()["target"], "Canvas/List/Content/Item9");

    // Back to the top, then a target that is already in view needs no drag.
    EXPECT_EQ(Run("{\"cmd\":\"scroll_to\",\"text\":\"Item 0\"}\n"), 0);
    // The count of handled events before and after shows that no pointer event was sent at all,
    // which comparing the content's position could not prove.
    const auto handled = ui.handled.size();
    EXPECT_EQ(Run("{\"cmd\":\"scroll_to\",\"target\":\"Item1\"}\n"), 0);
    EXPECT_EQ(ui.handled.size(), handled);
}

TEST_F(DriverFixture, TheWheelTurnsOverItsTargetAndADragMayStartAtAWindowPoint) {
    // The list's centre is (270, 330) in world pixels, y up: (270, 630) in the window's.
    EXPECT_EQ(Run("{\"cmd\":\"wheel\",\"target\":\"List\",\"dy\":-3}\n"), 0);
    ASSERT_FALSE(ui.handled.empty());
    const PlatformEvent wheel = ui.handled.back();
    EXPECT_EQ(wheel.type, PlatformEventType::Wheel);
    EXPECT_EQ(wheel.position, (Vec2{270.f, 330.f}));
    // The wheel amount arrives with the script's sign: only the position is turned into world
    // pixels, not the delta.
    EXPECT_EQ(wheel.wheel, (Vec2{0.f, -3.f}));
    ASSERT_EQ(Events("wheel").size(), 1u);
    EXPECT_EQ(Events("wheel")[0]["target"], "Canvas/List");
    EXPECT_EQ(Events("wheel")[0]["dy"], -3);

    // From a point between the items, in window pixels.
    EXPECT_EQ(Run("{\"cmd\":\"drag\",\"x\":270,\"y\":600,\"dy\":-150,\"seconds\":0.2}\n"), 0);
    EXPECT_GT(content->rectTransform().anchoredPosition().y, 120.f);
    EXPECT_EQ(Events("drag").back()["target"], "Canvas/List");
    EXPECT_EQ(Run("{\"cmd\":\"drag\",\"x\":270,\"y\":2000,\"dy\":-150}\n"), 3);
    EXPECT_NE(driver->failure()->reason.find("outside the window"), std::string::npos);
}

TEST_F(DriverFixture, ScrollToFailsWhenTheScrollViewStops) {
    // Item8 lies below the view, so it can be reached only along y. With that axis off, drags
    // change nothing and the driver has to give up with a reason and not repeat them endlessly.
    scroll->GetComponent<FakeScroll>()->vertical = false;  // it no longer moves along y
    scroll->GetComponent<FakeScroll>()->horizontal = true;
    EXPECT_EQ(Run("{\"cmd\":\"scroll_to\",\"target\":\"Item8\"}\n"), 3);
    EXPECT_NE(driver->failure()->reason.find("does not scroll"), std::string::npos)
        << driver->failure()->reason;
}

TEST_F(DriverFixture, DumpTreeAndScreenshotWriteFiles) {
    Renderer renderer(54, 96);
    renderer.Clear(Color(1.f, 0.f, 0.f));
    renderer.Flush();
    // Nothing here creates the out folder, so the commands have to make it before they write.
    const auto tree = folder / "out" / "tree.json";
    const auto shot = folder / "out" / "shot.png";
    EXPECT_EQ(Run("{\"cmd\":\"dump_tree\",\"file\":\"" + tree.string() +
                      "\"}\n{\"cmd\":\"screenshot\",\"file\":\"" + shot.string() + "\"}\n",
                  &renderer),
              0);
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(testsupport::ReadFile(shot).substr(1, 3), "PNG");

    const auto dump = nlohmann::json::parse(testsupport::ReadFile(tree));
    EXPECT_EQ(dump["screen"]["width"], 540);
    ASSERT_EQ(dump["objects"].size(), 1u);
    const auto& root = dump["objects"][0];
    EXPECT_EQ(root["name"], "Canvas");
    std::vector<std::string> names;
    for (const auto& child : root["children"]) names.push_back(child["name"]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"continueButton", "soundToggle", "List"}));  // no inactive ones
    const auto& buttonNode = root["children"][0];
    EXPECT_EQ(buttonNode["path"], "Canvas/continueButton");
    // The rect gives the lower left corner in world pixels: 270 - 200 / 2 = 170 and 780 - 80 / 2 =
    // 740.
    EXPECT_EQ(buttonNode["rect"],
              nlohmann::json::parse(R"({"x":170.0,"y":740.0,"width":200.0,"height":80.0})"));
    EXPECT_EQ(buttonNode["children"][0]["text"], "Continue");
    EXPECT_EQ(root["children"][1]["is_on"], false);

    // A file that cannot be written fails the command.
    testsupport::WriteFile(folder / "blocker", "x");
    EXPECT_EQ(Run("{\"cmd\":\"dump_tree\",\"file\":\"" + (folder / "blocker" / "t.json").string() + "\"}\n"),
              3);
}

TEST_F(DriverFixture, IndexPicksTheNthActiveMatchCountCountsThemAndOptionalTapsGoOn) {
    // Three cards that share their names, the middle one inactive.
    for (int i = 0; i < 3; ++i) {
        auto card = Make("Card", canvas.Get(), {-150.f + 150.f * i, 150.f}, {100.f, 60.f});
        card->AddComponent<FakeClickable>();
        Make("Name", card.Get(), {0.f, 0.f}, {100.f, 60.f})->AddComponent<FakeLabel>("Card " + std::to_string(i));
        if (i == 1) card->SetActive(false);
    }
    // Only the active cards are numbered, from 0. With the middle one inactive, index 1 is the
    // card labelled "Card 2" and the count is 2. A count of 0 is a valid expectation and passes
    // when nothing matches.
    const int code = Run(
        "{\"cmd\":\"expect\",\"target\":\"Card\",\"count\":2}\n"
        "{\"cmd\":\"expect\",\"target\":\"Card\",\"index\":1,\"text\":\"Card 2\"}\n"
        "{\"cmd\":\"tap\",\"target\":\"Card\",\"index\":1}\n"
        "{\"cmd\":\"tap\",\"target\":\"Missing\",\"optional\":true}\n"
        "{\"cmd\":\"tap\",\"target\":\"continueButton\",\"optional\":true}\n"
        "{\"cmd\":\"expect\",\"target\":\"Missing\",\"count\":0}\n"
        "{\"cmd\":\"quit\"}\n");
    EXPECT_EQ(code, 0) << (driver->failure() ? driver->failure()->reason : "");
    const auto taps = Events("tap");
    ASSERT_EQ(taps.size(), 2u);  // the optional tap without a match taps nothing
    EXPECT_EQ(button->GetComponent<FakeClickable>()->clicks, 1);

    // A wrong count and an index past the matches fail the run.
    for (const std::string line : {"{\"cmd\":\"expect\",\"target\":\"Card\",\"count\":3}",
                                   "{\"cmd\":\"tap\",\"target\":\"Card\",\"index\":2}"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line + "\n{\"cmd\":\"quit\"}\n"), AutomationDriver::kFailureExitCode);
    }
    EXPECT_NE(driver->failure()->reason.find("(index 2)"), std::string::npos) << driver->failure()->reason;
}

// resize hands the size to the window and goes on once the screen has it; without a window, or when
// the window never takes it, the run fails. columns counts the left edges of the matches on the screen.
TEST_F(DriverFixture, ResizeWaitsForTheWindowsReportAndColumnsCountTheMatchesLeftEdges) {
    // The screen size is static and not part of the fixture, so it is noted here and put back
    // before the tiles are laid out.
    const int width = Screen::width(), height = Screen::height();
    std::vector<std::pair<int, int>> asked;
    int applyIn = -1;  // frames until the fake window reports the size
    std::pair<int, int> pending;
    const Connection reporting = loop.AddPhaseHandler(FramePhase::Update, [&] {
        // Set to 3, the countdown reports the new size in the third Update after the request. At 0
        // or below it does nothing, so one request gives one report.
        if (applyIn > 0 && --applyIn == 0) Screen::SetSize(pending.first, pending.second);
    });
    resizer = [&](int w, int h) {
        asked.emplace_back(w, h);
        pending = {w, h};
        applyIn = 3;
    };
    EXPECT_EQ(Run("{\"cmd\":\"resize\",\"width\":1920,\"height\":1200}\n{\"cmd\":\"quit\"}\n"), 0)
        << (driver->failure() ? driver->failure()->reason : "");
    // A single entry shows that the driver asks once and then waits, without repeating the request
    // each frame.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1920, 1200}}));
    EXPECT_EQ(Screen::width(), 1920);
    const auto resized = Events("resize");
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0]["height"], 1200);

    resizer = [](int, int) {};  // a window that keeps its size
    EXPECT_EQ(Run("{\"cmd\":\"resize\",\"width\":800,\"height\":600}\n"), AutomationDriver::kFailureExitCode);
    EXPECT_NE(driver->failure()->reason.find("did not take the size 800x600"), std::string::npos)
        << driver->failure()->reason;
    // An empty function tests as false in Run, so this driver gets no resizer at all, unlike the
    // one before, whose resizer does nothing.
    resizer = {};
    EXPECT_EQ(Run("{\"cmd\":\"resize\",\"width\":800,\"height\":600}\n"), AutomationDriver::kFailureExitCode);
    EXPECT_NE(driver->failure()->reason.find("no window"), std::string::npos);
    Screen::SetSize(width, height);
    loop.Step(1.0 / 60.0);

    // Two cards side by side and one below the first: two columns; the one off the screen is not counted.
    for (const Vec2 at : {Vec2{-150.f, 0.f}, Vec2{0.f, 0.f}, Vec2{-150.f, -100.f}, Vec2{5000.f, 0.f}})
        Make("Tile", canvas.Get(), at, {100.f, 60.f});
    loop.Step(1.0 / 60.0);
    EXPECT_EQ(Run("{\"cmd\":\"expect\",\"target\":\"Tile\",\"columns\":2}\n{\"cmd\":\"quit\"}\n"), 0)
        << (driver->failure() ? driver->failure()->reason : "");
    EXPECT_EQ(Run("{\"cmd\":\"expect\",\"target\":\"Tile\",\"columns\":1}\n"), AutomationDriver::kFailureExitCode);
    EXPECT_NE(driver->failure()->reason.find("stands in 2 columns"), std::string::npos) << driver->failure()->reason;
}
