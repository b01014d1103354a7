/*
 * Plays a list of parsed commands against a running scene, making at most one attempt at one
 * command per Tick. Run answers true when a command is done and false when it must be called again
 * on the next tick; gestures and waits keep their place between those calls in shared members such
 * as _step and _counter, which ResetStep clears before the next command. Objects are looked up
 * through AutomationFinder, and input reaches the interface as events injected through
 * IAutomationUi. A command that cannot go on throws; Tick catches it, stores the failure with its
 * line and asks the loop to quit with the failure code.
 */
#include "engine/automation/AutomationDriver.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/android/DesktopConnectivity.h"
#include "engine/automation/AutomationFinder.h"
#include "engine/automation/EventLog.h"
#include "engine/automation/IAutomationUi.h"
#include "engine/automation/SceneTreeDump.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/MainLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// A command that cannot go on; the driver reports it with its line.
class CommandFailed : public Error {
public:
    using Error::Error;
};

// Because this never returns, callers can use a pointer or optional right after the check that
// calls it, without an else branch.
[[noreturn]] void Fail(const std::string& reason) {
    throw CommandFailed(reason);
}

// A monotonic clock: setting the system time does not stretch or cut a timeout. Only the
// difference between two readings means anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Default stream formatting drops trailing zeros and keeps six significant digits, so a timeout of
// 10.0 reads "10" and 0.25 reads "0.25" in messages.
std::string Format(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Rounded to whole pixels for messages: (12.4, 99.5) prints as "(12, 100)".
std::string Point(Vec2 p) {
    return "(" + Format(std::round(p.x)) + ", " + Format(std::round(p.y)) + ")";
}

// The mean of the four corners, so the result is the middle of the object even when its rectangle
// is rotated.
Vec2 Centre(const GameObject& object) {
    const auto corners = object.rectTransform().GetWorldCorners();
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// Scroll steps and timing of scroll_to: slow drags that end with a hold, so that little inertia is left.
constexpr double kScrollDragSeconds = 0.25;
// The counter is raised before it is compared, so the pointer goes up on the twelfth tick of the
// hold.
constexpr int kScrollHoldFrames = 12;
// Ticks in a row that the target must rest, moving less than half a pixel, before its position is
// measured again.
constexpr int kScrollSettleFrames = 3;
// Bounds the settling, so that a target which keeps moving, an animated one for example, still
// gets its next measurement.
constexpr int kScrollSettleMaxFrames = 240;
// Drags made for one scroll_to; the command fails when a forty-first would be needed.
constexpr int kScrollMaxDrags = 40;
constexpr float kScrollMinStep = 24.f;  // beyond the event system's drag threshold
// wait_idle: a timer due later than this does not make the app busy (periodic polls).
constexpr double kIdleTimerHorizon = 0.25;
// Idle ticks needed in a row; a single quiet tick between two pieces of work does not end
// wait_idle.
constexpr int kIdleFrames = 3;

// Whether the rectangle shows within the viewport along one axis.
bool AxisInView(float min, float max, float viewMin, float viewMax) {
    // One pixel of slack, so that rounding in the layout or the scroll position does not count as
    // out of view.
    constexpr float tolerance = 1.f;
    // A range that fits must lie wholly inside the view.
    if (max - min <= viewMax - viewMin) return min >= viewMin - tolerance && max <= viewMax + tolerance;
    // A range longer than the view can never fit, so it counts as in view when it covers the view
    // from end to end. With a view of 0 to 100, -50 to 150 passes, while 20 to 180 does not, as it
    // leaves the first 20 pixels empty.
    return min <= viewMin + tolerance && max >= viewMax - tolerance;
}

bool InView(const Rect& r, const Rect& view) {
    return AxisInView(r.xMin(), r.xMax(), view.xMin(), view.xMax()) &&
           AxisInView(r.yMin(), r.yMax(), view.yMin(), view.yMax());
}

// Turns the distance still to go along one axis into the length of one drag, keeping its sign. In
// a viewport of 600 the limit is 480: a wanted 1000 gives 480, a wanted -10 gives -24. Zero stays
// zero, so an axis that is already centred is not dragged. The minimum is applied after the limit
// and wins in a viewport shorter than 30 pixels.
float ScrollStep(float wanted, float viewportSize) {
    if (wanted == 0.f) return 0.f;
    const float limit = viewportSize * 0.8f;
    float step = std::clamp(wanted, -limit, limit);
    if (std::fabs(step) < kScrollMinStep) step = step < 0.f ? -kScrollMinStep : kScrollMinStep;
    return step;
}

}  // namespace

// ui may be null: commands that need it then fail with a message, and the others still run. An
// empty wallClock is replaced by the steady clock; passing one lets the caller control the
// timeouts of wait_for and wait_idle.
AutomationDriver::AutomationDriver(std::vector<AutomationCommand> commands, IAutomationUi* ui,
                                   WallClock wallClock)
    : _commands(std::move(commands)),
      _ui(ui),
      _wallClock(wallClock ? std::move(wallClock) : WallClock(SteadySeconds)) {}

// Returns nothing while the script runs and the exit code once it has ended. Later calls return
// the same code and run no further command.
std::optional<int> AutomationDriver::Tick(MainLoop& loop, Scene& scene, Renderer* renderer) {
    if (_exitCode) return _exitCode;
    // The script starts on what the first frame showed: before it, nothing is laid out yet.
    if (loop.FrameCount() == 0) return std::nullopt;
    // Running off the end of the script counts as success, just as a quit command does.
    if (_index >= _commands.size()) {
        Log::Info("Automation script finished.");
        return Finish(loop, 0);
    }
    const AutomationCommand& command = _commands[_index];
    Context context{loop, scene, renderer};
    try {
        // The index moves only after success, so an unfinished command is run again on the next
        // tick. The command after it also starts on the next tick, never in this one, and so sees
        // the results of a frame in between.
        if (Run(command, context)) {
            if (command.kind == AutomationCommandKind::Quit) return Finish(loop, 0);
            ++_index;
            ResetStep();
        }
    } catch (const std::exception& e) {
        // Any std::exception ends up here, not only CommandFailed, so an error thrown by engine
        // code that a command calls also ends the script and is reported with the script's line.
        _failure = AutomationFailure{command.line, command.source, e.what()};
        Log::Error("Automation failed at line " + std::to_string(command.line) + ": " + PrintableText::Of(command.source) +
                   ": " + e.what());
        return Finish(loop, kFailureExitCode);
    }
    return std::nullopt;
}

// Setting _exitCode is what makes each later Tick return early.
std::optional<int> AutomationDriver::Finish(MainLoop& loop, int exitCode) {
    _exitCode = exitCode;
    loop.RequestQuit(exitCode);
    return _exitCode;
}

// _attempts and _lastCentre must go too: scroll_to returns to step 0 within one command and
// compares against them, so a centre left by the previous scroll_to could make the next one fail
// as not moving. Start times and pointer positions need no reset, as each command writes them
// before reading them.
void AutomationDriver::ResetStep() {
    _step = 0;
    _counter = 0;
    _attempts = 0;
    _lastCentre.reset();
}

// Commands that act at once return true on their first call; those with steps hand over to a Run
// method that may return false many times.
bool AutomationDriver::Run(const AutomationCommand& command, Context& context) {
    switch (command.kind) {
        case AutomationCommandKind::Tap:
        case AutomationCommandKind::TapAt:
            return RunPointerTap(command, context);
        case AutomationCommandKind::Drag:
            return RunDrag(command, context);
        case AutomationCommandKind::Wheel: {
            GameObject& object = Require(command, context);
            PlatformEvent e;
            e.type = PlatformEventType::Wheel;
            e.pointerId = -1;  // the mouse
            // The wheel obeys the same rule as a tap: the object's centre must be on screen and
            // inside its scroll view.
            e.position = TapPoint(object, command, context);
            e.wheel = {command.dx, command.dy};
            Ui(command).InjectPointer(e);
            EventLog::Write("wheel", {{"target", object.Path()}, {"dx", command.dx}, {"dy", command.dy}});
            return true;
        }
        case AutomationCommandKind::ScrollTo:
            return RunScrollTo(command, context);
        case AutomationCommandKind::Back:
        case AutomationCommandKind::Key: {
            // Through the event system when there is one, so that a focused text field gets it first.
            if (!_ui) {
                // Without an event system the key goes straight to Input. command.key starts as
                // Escape, so that is what back reports here unless the command carries another
                // key.
                Input::ReportKeyDown(command.key);
                return true;
            }
            PlatformEvent e;
            e.type = command.kind == AutomationCommandKind::Back ? PlatformEventType::BackKey
                                                                 : PlatformEventType::Key;
            e.key = command.keyName;
            _ui->InjectInput(e);
            return true;
        }
        case AutomationCommandKind::Type: {
            GameObject& object = Require(command, context);
            // Focus has to come first: the text event names no target object.
            if (!Ui(command).Focus(object)) Fail(command.selector.Describe() + " takes no text input");
            PlatformEvent e;
            e.type = PlatformEventType::TextInput;
            e.text = command.typed;
            Ui(command).InjectInput(e);
            return true;
        }
        case AutomationCommandKind::Wait: {
            // Game time stands still while a full-screen ad is up; real time goes on.
            const Clock& clock = context.loop.ClockOf(
                command.clock == AutomationClock::Real ? ClockKind::Real : ClockKind::Game);
            // _startGame holds the start on whichever clock the command chose, the real one
            // included. The test below runs in the same tick, so a wait of 0 seconds ends at once.
            if (_step == 0) {
                _startGame = clock.Time();
                _step = 1;
            }
            // The tiny allowance absorbs rounding: a clock that has advanced by 0.4999999999 still
            // satisfies a wait of 0.5 instead of costing one more frame.
            return clock.Time() - _startGame >= command.seconds - 1e-9;
        }
        case AutomationCommandKind::WaitFor:
            return RunWaitFor(command, context);
        case AutomationCommandKind::WaitIdle:
            return RunWaitIdle(command, context);
        case AutomationCommandKind::Expect:
            RunExpect(command, context);
            return true;
        case AutomationCommandKind::Screenshot: {
            if (!context.renderer) Fail("there is no renderer to take a screenshot with");
            context.renderer->SavePng(command.file);
            return true;
        }
        case AutomationCommandKind::DumpTree:
            SceneTreeDump::Write(context.scene, _ui, command.file);
            return true;
        case AutomationCommandKind::CheckLayout:
            RunCheckLayout(command, context);
            return true;
        case AutomationCommandKind::Pause:
            AppLifecycle::ReportPause(true);
            return true;
        case AutomationCommandKind::Resume:
            AppLifecycle::ReportPause(false);
            return true;
        case AutomationCommandKind::Focus:
            AppLifecycle::ReportFocus(true);
            return true;
        case AutomationCommandKind::Blur:
            AppLifecycle::ReportFocus(false);
            return true;
        case AutomationCommandKind::Network:
            android::DesktopConnectivity::SetOverride(command.connected);
            return true;
        case AutomationCommandKind::Resize:
            return RunResize(command);
        case AutomationCommandKind::Quit:
            // Nothing to do here: Tick looks at the kind after this returns and finishes with code
            // 0.
            return true;
    }
    return true;
}

// Turns a null interface into a failure that names the command. Some callers ignore the result and
// call it just for this check.
IAutomationUi& AutomationDriver::Ui(const AutomationCommand& command) {
    if (!_ui) Fail("\"" + command.name + "\" needs the interface's event system, and there is none");
    return *_ui;
}

GameObject& AutomationDriver::Require(const AutomationCommand& command, Context& context) {
    // A selector by text needs the interface; checking first gives that reason instead of a
    // misleading "no active object matches".
    if (command.selector.text) Ui(command);
    GameObject* object = AutomationFinder(context.scene, _ui).Find(command.selector);
    if (!object) Fail("no active object matches " + command.selector.Describe());
    return *object;
}

// Gives the object's centre in screen coordinates with y upwards, or fails when a pointer there
// could not reach it: off the screen, or clipped away by the scroll view around it. Whether
// another object covers the point is not examined here; the event log shows who received the tap.
Vec2 AutomationDriver::TapPoint(GameObject& object, const AutomationCommand& command, Context& context) {
    const Vec2 centre = Centre(object);
    const Vec2 screen = context.scene.ScreenSize();
    if (!Rect{0.f, 0.f, screen.x, screen.y}.Contains(centre))
        Fail(command.selector.Describe() + " is off screen at " + Point(centre));
    if (auto view = Ui(command).EnclosingScrollView(object); view && !view->viewport.Contains(centre))
        Fail(command.selector.Describe() + " is outside its scroll view (scroll_to it first)");
    return centre;
}

// Uses _ui without a check, so a caller must have gone through Ui(command) first, as the tap, drag
// and scroll methods do on entry.
void AutomationDriver::Pointer(PlatformEventType type, Vec2 position) {
    PlatformEvent event;
    event.type = type;
    event.pointerId = 0;  // a touch, as on the phone
    event.position = position;
    _ui->InjectPointer(event);
}

// Moves the pointer to where it should be by now and tells whether it has arrived. With 0.25 s for
// the way and 0.1 s elapsed, f is 0.4, so a drag from x 0 to 100 stands at 40. Capping f at 1
// keeps a late frame from overshooting _to; a duration of zero jumps there in one move.
bool AutomationDriver::MovePointer(double seconds, MainLoop& loop) {
    const double elapsed = loop.RealClock().Time() - _startReal;
    const float f = seconds > 0.0 ? static_cast<float>(std::min(1.0, elapsed / seconds)) : 1.f;
    Pointer(PlatformEventType::PointerMove, Lerp(_from, _to, f));
    return f >= 1.f;
}

// Spread over three ticks: pointer down, pointer up, then reading who got the click. This gives
// the interface a frame to handle each event.
bool AutomationDriver::RunPointerTap(const AutomationCommand& command, Context& context) {
    IAutomationUi& ui = Ui(command);
    switch (_step) {
        case 0: {
            if (command.kind == AutomationCommandKind::Tap) {
                // optional forgives a missing object only. One that is found but lies off screen
                // or outside its scroll view still fails in TapPoint.
                if (command.optional && !AutomationFinder(context.scene, _ui).Find(command.selector)) {
                    if (command.selector.text) Ui(command);
                    return true;  // nothing to tap: go on
                }
                _from = TapPoint(Require(command, context), command, context);
            } else {
                const Vec2 screen = context.scene.ScreenSize();
                _from = {command.x, screen.y - command.y};  // window pixels count from the top
                if (!Rect{0.f, 0.f, screen.x, screen.y}.Contains(_from))
                    Fail("the point " + Point({command.x, command.y}) + " is outside the window");
            }
            // Called for its effect, the result being dropped: a receiver left from an earlier
            // click must not be logged as this tap's.
            ui.TakeClickReceiver();
            Pointer(PlatformEventType::PointerDown, _from);
            _step = 1;
            return false;
        }
        case 1:
            Pointer(PlatformEventType::PointerUp, _from);
            _step = 2;
            return false;
        default: {
            // Null when no object took the click. The tap still counts as done, with a null target
            // in the log, so a script that cares must check the outcome itself.
            GameObject* receiver = ui.TakeClickReceiver();
            EventLog::Write("tap",
                            {{"target", receiver ? EventValue(receiver->Path()) : EventValue(nullptr)}});
            return true;
        }
    }
}

// Four steps: down, moves until the duration is over, up, then the log entry. Only the starting
// point is checked against the window; the end may lie outside it.
bool AutomationDriver::RunDrag(const AutomationCommand& command, Context& context) {
    IAutomationUi& ui = Ui(command);
    switch (_step) {
        case 0:
            if (command.fromPoint) {
                const Vec2 screen = context.scene.ScreenSize();
                _from = {command.x, screen.y - command.y};  // window pixels count from the top
                if (!Rect{0.f, 0.f, screen.x, screen.y}.Contains(_from))
                    Fail("the point " + Point({command.x, command.y}) + " is outside the window");
            } else {
                _from = TapPoint(Require(command, context), command, context);
            }
            _to = _from + Vec2{command.dx, -command.dy};  // window y grows downwards
            ui.TakeDragReceiver();
            Pointer(PlatformEventType::PointerDown, _from);
            // Real time, so the drag keeps its pace whatever the game's time scale is.
            _startReal = context.loop.RealClock().Time();
            _step = 1;
            return false;
        case 1:
            // Even on arrival this returns false, which puts the release on a later tick than the
            // last move.
            if (MovePointer(command.seconds, context.loop)) _step = 2;
            return false;
        case 2:
            Pointer(PlatformEventType::PointerUp, _to);
            _step = 3;
            return false;
        default: {
            GameObject* receiver = ui.TakeDragReceiver();
            EventLog::Write("drag",
                            {{"target", receiver ? EventValue(receiver->Path()) : EventValue(nullptr)},
                             {"dx", command.dx},
                             {"dy", command.dy}});
            return true;
        }
    }
}

// Works as a loop over ticks: measure the target, drag, hold, release, let it settle, then return
// to step 0 and measure again. The only successful end is in step 0, when the target is in view.
bool AutomationDriver::RunScrollTo(const AutomationCommand& command, Context& context) {
    IAutomationUi& ui = Ui(command);
    switch (_step) {
        case 0: {
            GameObject& target = Require(command, context);
            const Rect rect = target.rectTransform().WorldRect();
            const auto view = ui.EnclosingScrollView(target);
            const Vec2 screen = context.scene.ScreenSize();
            if (!view) {
                if (InView(rect, {0.f, 0.f, screen.x, screen.y})) return true;
                Fail(command.selector.Describe() + " is off screen and not inside a scroll view");
            }
            if (InView(rect, view->viewport)) return true;
            const Vec2 centre = rect.center();
            // The target stands where it stood before the previous drag, so the content has most
            // likely reached its end; failing now saves the remaining attempts.
            if (_lastCentre && (centre - *_lastCentre).Length() < 0.5f)
                Fail("the scroll view does not move " + command.selector.Describe() +
                     " any further into view");
            if (++_attempts > kScrollMaxDrags)
                Fail(command.selector.Describe() + " did not come into view after " +
                     std::to_string(kScrollMaxDrags) + " drags");
            _lastCentre = centre;
            // The shift that would bring the target's centre to the middle of the viewport; the
            // content follows the pointer, so the drag has the same direction.
            const Vec2 wanted = view->viewport.center() - centre;
            const Vec2 step{view->horizontal ? ScrollStep(wanted.x, view->viewport.width) : 0.f,
                            view->vertical ? ScrollStep(wanted.y, view->viewport.height) : 0.f};
            // Happens when the axis the view scrolls along is already centred and the target is
            // out of view only along the other one.
            if (step == Vec2{})
                Fail("the scroll view around " + command.selector.Describe() + " does not scroll");
            // Centring the drag on the viewport keeps both ends inside it, as a step is normally
            // at most 80% of its size. For a viewport from 0 to 800 and a step of 640 the pointer
            // goes from 80 to 720.
            _from = view->viewport.center() - step * 0.5f;
            _to = _from + step;
            Pointer(PlatformEventType::PointerDown, _from);
            _startReal = context.loop.RealClock().Time();
            _step = 1;
            return false;
        }
        case 1:
            if (MovePointer(kScrollDragSeconds, context.loop)) {
                _step = 2;
                _counter = 0;
            }
            return false;
        case 2:
            // Holding still lets the scroll view's velocity die down before the release.
            if (++_counter < kScrollHoldFrames) return false;
            Pointer(PlatformEventType::PointerUp, _to);
            _step = 3;
            _counter = 0;
            _settled = 0;
            // The object is looked up again on each tick instead of keeping a pointer to it, since
            // the scene may change in between.
            _settlePrevious = Centre(Require(command, context));
            return false;
        default: {
            const Vec2 centre = Centre(Require(command, context));
            // One larger move starts the count over: the rest must be unbroken.
            _settled = (centre - _settlePrevious).Length() < 0.5f ? _settled + 1 : 0;
            _settlePrevious = centre;
            if (_settled >= kScrollSettleFrames || ++_counter >= kScrollSettleMaxFrames) _step = 0;
            return false;
        }
    }
}

// The condition is tested before the timeout, so a match on the very last tick still counts and a
// timeout of 0 gives exactly one try.
bool AutomationDriver::RunWaitFor(const AutomationCommand& command, Context& context) {
    if (_step == 0) {
        _startWall = _wallClock();
        _step = 1;
    }
    // Without this, waiting for a text to be gone might pass merely because there is no interface
    // to read texts from.
    if (command.selector.text) Ui(command);
    const bool found = AutomationFinder(context.scene, _ui).Find(command.selector) != nullptr;
    // Visible wants a match and Gone wants none, so one comparison serves both states.
    if (found == (command.state == AutomationWaitState::Visible)) return true;
    // Has to precede the failing test below, which is true under the same timeout.
    if (_wallClock() - _startWall >= command.timeout && command.optional) {
        Log::Info("Automation line " + std::to_string(command.line) + ": " + command.selector.Describe() +
                  " did not come within " + Format(command.timeout) + " s; going on (optional)");
        return true;
    }
    if (_wallClock() - _startWall >= command.timeout)
        Fail("timed out after " + Format(command.timeout) + " s waiting for " + command.selector.Describe() +
             (command.state == AutomationWaitState::Visible ? " to be visible" : " to be gone"));
    return false;
}

bool AutomationDriver::IsIdle(MainLoop& loop) {
    if (loop.HasFrameWork()) return false;
    // A game timer due at 10.1 when the clock reads 10.0 makes the app busy; one due at 12 does
    // not, and an overdue one does. At a time scale of zero game timers are ignored, because they
    // would never come due and the wait could not end.
    if (loop.NextTimerDue(ClockKind::Game) - loop.GameClock().Time() < kIdleTimerHorizon &&
        loop.TimeScale() > 0.0)
        return false;
    if (loop.NextTimerDue(ClockKind::Real) - loop.RealClock().Time() < kIdleTimerHorizon) return false;
    // Registered probes report work that neither the loop nor its timers know about; one busy
    // probe is enough.
    for (const auto& busy : _busyProbes)
        if (busy()) return false;
    return true;
}

bool AutomationDriver::RunWaitIdle(const AutomationCommand& command, Context& context) {
    if (_step == 0) {
        _startWall = _wallClock();
        _step = 1;
    }
    // A single busy tick sets the count back to zero.
    _counter = IsIdle(context.loop) ? _counter + 1 : 0;
    if (_counter >= kIdleFrames) return true;
    if (_wallClock() - _startWall >= command.timeout)
        Fail("the app did not become idle within " + Format(command.timeout) + " s");
    return false;
}

// The layout as the user sees it now: the window, its safe area and the banners the ad networks
// draw (named "AdBanner" by their stand-ins).
void AutomationDriver::RunCheckLayout(const AutomationCommand& command, Context& context) {
    LayoutCheck::Area area;
    const Vec2 screen = context.scene.ScreenSize();
    area.window = Rect{0.f, 0.f, screen.x, screen.y};
    area.safe = Screen::safeArea();
    std::vector<const GameObject*> pending;
    for (const auto& root : context.scene.Roots()) pending.push_back(root.get());
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        // Skipping an inactive object also skips its children, which cannot be active in the
        // hierarchy either.
        if (!object->activeInHierarchy()) continue;
        if (object->name() == "AdBanner") area.blocked.push_back(object->rectTransform().WorldRect());
        for (const auto& child : object->children()) pending.push_back(child.get());
    }
    const std::vector<std::string> faults = LayoutCheck::Run(context.scene, area);
    if (faults.empty()) return;
    std::string message = std::to_string(faults.size()) + " layout fault(s) at " +
                          Format(screen.x) + "x" + Format(screen.y) + ":";
    for (const auto& fault : faults) message += "\n  " + fault;
    // An optional check logs its faults as a warning and lets the script go on.
    if (!command.optional) Fail(message);
    Log::Warning("Automation line " + std::to_string(command.line) + ": " + message);
}

bool AutomationDriver::RunResize(const AutomationCommand& command) {
    if (_step == 0) {
        // _resizer may be unset, as in a run without a window.
        if (!_resizer) Fail("this run has no window to resize");
        _resizer(command.width, command.height);
        EventLog::Write("resize", {{"width", command.width}, {"height", command.height}});
        _step = 1;
        return false;
    }
    // The window reports the new size with the next frame's events.
    if (Screen::width() == command.width && Screen::height() == command.height) return true;
    constexpr int kResizeFrames = 120;
    // Relies on ResetStep having left _counter at zero. The size may take up to 120 further ticks
    // to arrive; the next one fails.
    if (++_counter > kResizeFrames)
        Fail("the window did not take the size " + std::to_string(command.width) + "x" +
             std::to_string(command.height) + " (it is " + std::to_string(Screen::width()) + "x" +
             std::to_string(Screen::height()) + ")");
    return false;
}

void AutomationDriver::ExpectColumns(const AutomationCommand& command, AutomationFinder& finder) {
    AutomationSelector all = command.selector;
    // The index would pick a single match, but the columns are those of all the matches together.
    all.index = 0;
    // The left edges, in whole pixels, of the matches the screen shows.
    const Rect screen{0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    std::vector<float> lefts;
    for (GameObject* object : finder.FindAll(all)) {
        const Rect r = object->rectTransform().WorldRect();
        // A match that merely touches the screen's edge from outside counts as not shown.
        if (r.xMax() <= screen.xMin() || r.xMin() >= screen.xMax() || r.yMax() <= screen.yMin() ||
            r.yMin() >= screen.yMax())
            continue;
        const float left = std::round(r.xMin());
        // Edges within a pixel of a recorded one belong to the same column: 10, 210, 211 and 410
        // give three columns. The comparison is with the first edge recorded for a column, so slow
        // drift is not chained together.
        if (std::none_of(lefts.begin(), lefts.end(), [left](float x) { return std::fabs(x - left) <= 1.f; }))
            lefts.push_back(left);
    }
    // The count does not depend on the order; sorting makes the message list the edges from left
    // to right.
    std::sort(lefts.begin(), lefts.end());
    if (static_cast<int>(lefts.size()) == *command.expectColumns) return;
    std::string at;
    for (const float x : lefts) at += (at.empty() ? "" : ", ") + Format(x);
    Fail(all.Describe() + " stands in " + std::to_string(lefts.size()) + " columns on the screen (left edges " +
         (at.empty() ? "none" : at) + "), expected " + std::to_string(*command.expectColumns));
}

// Checks the count, then the columns, then the properties of the one object the selector picks.
// With no expectation set, the command simply demands that an active match exists.
void AutomationDriver::RunExpect(const AutomationCommand& command, Context& context) {
    if (command.selector.text || command.expectText || command.expectIsOn) Ui(command);
    AutomationFinder finder(context.scene, _ui);
    if (command.expectCount) {
        AutomationSelector all = command.selector;
        all.index = 0;
        const auto count = static_cast<int>(finder.FindAll(all).size());
        if (count != *command.expectCount)
            Fail(all.Describe() + " has " + std::to_string(count) + " active matches, expected " +
                 std::to_string(*command.expectCount));
        // Stopping here matters for an expected count of 0: the lookup further down would fail for
        // want of an object.
        if (!command.expectText && !command.expectIsOn && !command.expectActive && !command.expectColumns) return;
    }
    if (command.expectColumns) {
        ExpectColumns(command, finder);
        if (!command.expectText && !command.expectIsOn && !command.expectActive) return;
    }
    // The flag tells the finder that activity itself is being tested: an object expected to be
    // inactive must still be found for the comparison below.
    GameObject* object = finder.Find(command.selector, command.expectActive.has_value());
    if (!object) Fail("no object matches " + command.selector.Describe());
    if (command.expectActive && object->activeInHierarchy() != *command.expectActive)
        Fail(command.selector.Describe() + (*command.expectActive ? " is not active" : " is active"));
    if (command.expectText) {
        const auto text = finder.TextOf(*object);
        // Showing no text at all is reported apart from showing an empty or different one; the
        // comparison after it is exact, including case and spaces.
        if (!text) Fail(command.selector.Describe() + " shows no text");
        if (*text != *command.expectText)
            Fail(command.selector.Describe() + " shows \"" + *text + "\", expected \"" + *command.expectText +
                 "\"");
    }
    if (command.expectIsOn) {
        const auto on = finder.ToggleOf(*object);
        if (!on) Fail(command.selector.Describe() + " has no toggle");
        if (*on != *command.expectIsOn)
            Fail(command.selector.Describe() + (*on ? " is on, expected off" : " is off, expected on"));
    }
}

}  // namespace engine
