/*
 * Sets up an automated run and steps it once per frame. The constructor opens the event log and
 * subscribes the feeds that write to it, then loads the script into a driver. A script that cannot
 * be loaded does not throw: its error is kept, and the first Tick logs it and asks the loop to
 * quit. Once there is an exit code, later Ticks return it without running the driver.
 */
#include "engine/automation/AutomationSession.h"

#include <nlohmann/json.hpp>

#include "engine/android/DesktopConnectivity.h"
#include "engine/android/DeviceEventSink.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/EventLog.h"
#include "engine/automation/UiAutomationBridge.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/UrlOpener.h"
#include "engine/sdk/AdsEventSink.h"
#include "engine/sdk/Analytics.h"
#include "engine/tween/TweenManager.h"

namespace engine {

AutomationSession::AutomationSession(const std::string& scriptPath, const std::string& eventLogPath,
                                     MainLoop& loop, EventSystem* events) {
    if (!eventLogPath.empty()) {
        // Created before the feeds subscribe, since their callbacks use the static
        // EventLog::Write, which drops events while no log is open.
        _eventLog = std::make_unique<EventLog>(eventLogPath, loop);
        // Analytics may report from worker threads; the event log takes lines from any thread.
        _analyticsListener = Analytics::Subscribe([](const AnalyticsRecord& record) {
            if (record.kind != AnalyticsRecord::Kind::Event) return;
            EventLog::Write("analytics",
                            {{"name", record.name}, {"params", EventValue::Strings(record.params)}});
        });
        // Of the ads' reports, the requests and results of the facade and the consent step are logged.
        _adsListener =
            sdk::AdsEventSink::Subscribe([](const std::string& kind, const nlohmann::json& fields) {
                if (kind != "ad_request" && kind != "ad_result" && kind != "consent") return;
                std::vector<EventField> values;
                // Each value travels as JSON text and is parsed again by the log, so nested
                // objects and numbers keep their form. Reports whose fields are not an object are
                // logged without fields.
                if (fields.is_object())
                    for (const auto& [name, value] : fields.items())
                        values.emplace_back(name, EventValue::Json(value.dump()));
                EventLog::Write(kind, values);
            });
        _urlListener = UrlOpener::OnOpen().Subscribe([](const std::string& url) {
            EventLog::Write("open_url", {{"url", url}});
        });
        // Toasts, hand-offs to the game and shares of the device stand-ins.
        _deviceListener = android::DeviceEventSink::Subscribe(
            [](const std::string& kind, const android::DeviceEventSink::Fields& fields) {
                std::vector<EventField> values;
                for (const auto& [name, value] : fields) values.emplace_back(name, value);
                EventLog::Write(kind, values);
            });
    }
    if (scriptPath.empty()) return;
    // Set before loading, so the destructor restores the link handler even when the script turns
    // out to be bad.
    _hasScript = true;
    // A scripted run records the links it opens instead of starting a browser.
    UrlOpener::SetHandler([](const std::string& url) { Log::Info("Automation: not opening " + url); });
    if (events) _bridge = std::make_unique<UiAutomationBridge>(*events);
    try {
        _driver.emplace(AutomationScript::Load(scriptPath), _bridge.get());
    } catch (const AutomationScriptError& e) {
        _scriptError = std::string("at ") + e.what();
        return;
    } catch (const std::exception& e) {
        _scriptError = std::string(": ") + e.what();
        return;
    }
    // Running tweens count as busy. The probe refers to the loop, which must exist for as long as
    // the probe can be called.
    _driver->AddBusyProbe([&loop] { return TweenManager::For(loop).RunningCount() > 0; });
}

AutomationSession::~AutomationSession() {
    // A run's forced network state ends with it.
    if (_hasScript) android::DesktopConnectivity::SetOverride(std::nullopt);
    // Removes the handler that only recorded links. Without a script none was installed, so
    // another owner's handler is left alone.
    if (_hasScript) UrlOpener::SetHandler({});
}

bool AutomationSession::EventLogFailed() const {
    return _eventLog && _eventLog->Failed();
}

std::optional<int> AutomationSession::Tick(MainLoop& loop, Scene& scene, Renderer* renderer) {
    if (_exitCode) return _exitCode;
    if (!_scriptError.empty()) {
        Log::Error("Automation failed " + _scriptError);
        _exitCode = AutomationDriver::kFailureExitCode;
        loop.RequestQuit(*_exitCode);
        return _exitCode;
    }
    // Without a script there is no driver, and the run never ends from here.
    if (!_driver) return std::nullopt;
    _exitCode = _driver->Tick(loop, scene, renderer);
    return _exitCode;
}

}  // namespace engine
