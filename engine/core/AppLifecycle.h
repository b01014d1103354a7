#pragma once
// The application's pause and focus notifications, raised by the platform layer (window minimise,
// restore and focus on desktop; activity pause/resume on Android) and by automation scripts.

#include "engine/core/Event.h"

namespace engine {

class AppLifecycle {
public:
    // true when the app is paused (sent to the background), false when it resumes.
    static Event<bool>& OnPause();
    // true when the app gains focus, false when it loses it.
    static Event<bool>& OnFocus();
    // Raised just before the app quits.
    static Event<>& OnQuit();

    static bool IsPaused();
    static bool HasFocus();

    // Platform side: report a change; repeated reports of the same state are ignored.
    static void ReportPause(bool paused);
    static void ReportFocus(bool focused);
    static void ReportQuit();
};

}  // namespace engine
