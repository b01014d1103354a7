#pragma once
// Runs an automation script against the running app, one step per frame, starting once the first
// frame has been shown. The app driver calls Tick once per frame before the frame runs; input that a command
// makes (pointer events, keys, pause and focus reports) is seen by that frame. When the script ends, or
// quits, or a command fails, the driver asks the loop to quit: status 0 after the last command or "quit", 3
// after a failure, whose line, command and reason go to the log.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/AutomationCommand.h"
#include "engine/render/PlatformEvent.h"
#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class AutomationFinder;
class IAutomationUi;
class MainLoop;
class Renderer;
class Scene;
struct AutomationScrollView;

struct AutomationFailure {
    int line = 0;
    std::string command;  // the line as written
    std::string reason;
};

class AutomationDriver {
public:
    static constexpr int kFailureExitCode = 3;
    // Wall-clock seconds from any fixed start (tests pass a fake one).
    using WallClock = std::function<double()>;

    // `ui` may be null: commands that need the event system or widget texts then fail.
    AutomationDriver(std::vector<AutomationCommand> commands, IAutomationUi* ui, WallClock wallClock = {});

    // Advances the script; nullopt while it runs, else the exit status (the loop has been asked to
    // quit with it). `renderer` may be null when nothing takes screenshots.
    std::optional<int> Tick(MainLoop& loop, Scene& scene, Renderer* renderer);

    // What `resize` calls with the new size in window pixels; the window then reports it as a resize
    // would (without it, `resize` fails).
    void SetResizer(std::function<void(int, int)> resizer) { _resizer = std::move(resizer); }

    // wait_idle also waits until every probe answers false (running tweens, pending loads...).
    void AddBusyProbe(std::function<bool()> busy) { _busyProbes.push_back(std::move(busy)); }

    bool finished() const { return _exitCode.has_value(); }
    const std::optional<AutomationFailure>& failure() const { return _failure; }
    // Index of the command that runs now (the count once finished).
    std::size_t currentIndex() const { return _index; }

private:
    struct Context {
        MainLoop& loop;
        Scene& scene;
        Renderer* renderer;
    };
    // One step of the current command; true once it is done. Throws to fail it.
    bool Run(const AutomationCommand& command, Context& context);

    bool RunPointerTap(const AutomationCommand& command, Context& context);
    bool RunDrag(const AutomationCommand& command, Context& context);
    bool RunScrollTo(const AutomationCommand& command, Context& context);
    bool RunWaitFor(const AutomationCommand& command, Context& context);
    bool RunWaitIdle(const AutomationCommand& command, Context& context);
    void RunExpect(const AutomationCommand& command, Context& context);
    void RunCheckLayout(const AutomationCommand& command, Context& context);
    bool RunResize(const AutomationCommand& command);
    void ExpectColumns(const AutomationCommand& command, AutomationFinder& finder);

    IAutomationUi& Ui(const AutomationCommand& command);
    GameObject& Require(const AutomationCommand& command, Context& context);
    // Where a tap on the object lands; fails when that is off screen or clipped away.
    Vec2 TapPoint(GameObject& object, const AutomationCommand& command, Context& context);
    void Pointer(PlatformEventType type, Vec2 position);
    // Moves the pointer from _from towards _to by the real time since _startReal; true once there.
    bool MovePointer(double seconds, MainLoop& loop);
    bool IsIdle(MainLoop& loop);
    std::optional<int> Finish(MainLoop& loop, int exitCode);
    void ResetStep();

    std::vector<AutomationCommand> _commands;
    IAutomationUi* _ui;
    WallClock _wallClock;
    std::vector<std::function<bool()>> _busyProbes;
    std::function<void(int, int)> _resizer;

    std::size_t _index = 0;
    std::optional<int> _exitCode;
    std::optional<AutomationFailure> _failure;

    // State of the command in progress.
    int _step = 0;
    double _startWall = 0.0;
    double _startReal = 0.0;
    double _startGame = 0.0;
    int _counter = 0;
    int _attempts = 0;
    Vec2 _from;
    Vec2 _to;
    std::optional<Vec2> _lastCentre;
    int _settled = 0;
    Vec2 _settlePrevious;
};

}  // namespace engine
