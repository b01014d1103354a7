#pragma once
// What the app driver makes for --automation SCRIPT and --event-log FILE: the event log with the
// feeds the engine offers (analytics, ad requests and results, consent, opened links), and the script's
// driver connected to the event system. In the app driver's frame loop:
//     engine::AutomationSession automation(options.automation, options.eventLog, loop, &ui.eventSystem());
//     ... each frame, before loop.Step: automation.Tick(loop, scene, &renderer);
// The run then ends when the script does (status 0) or fails (status 3): the loop is asked to quit.

#include <memory>
#include <optional>
#include <string>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/Event.h"

namespace engine {

class EventLog;
class EventSystem;
class UiAutomationBridge;

class AutomationSession {
public:
    // Either path may be empty. Throws IOError when the event log cannot be written. A script that
    // cannot be read or has a bad line fails the run at the first Tick, naming the line.
    AutomationSession(const std::string& scriptPath, const std::string& eventLogPath, MainLoop& loop,
                      EventSystem* events);
    ~AutomationSession();
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

    // Once per frame, before the frame runs; nullopt while the script goes on (or without a script).
    std::optional<int> Tick(MainLoop& loop, Scene& scene, Renderer* renderer);

    bool hasScript() const { return _hasScript; }
    // True when the event log could not be written completely; the run must then not pass.
    bool EventLogFailed() const;
    // The driver, once the script was read.
    AutomationDriver* driver() { return _driver ? &*_driver : nullptr; }

private:
    std::unique_ptr<EventLog> _eventLog;
    std::unique_ptr<UiAutomationBridge> _bridge;
    std::optional<AutomationDriver> _driver;
    bool _hasScript = false;
    std::string _scriptError;
    std::optional<int> _exitCode;
    Connection _analyticsListener;
    Connection _urlListener;
    Connection _adsListener;
    Connection _deviceListener;
};

}  // namespace engine
