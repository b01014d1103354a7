/*
 * Keeps the pause and focus flags with their events in one shared state, and raises an event only
 * when a reported flag differs from the stored one; quit has no flag, so each report raises it.
 */
#include "engine/core/AppLifecycle.h"

namespace engine {
namespace {
struct LifecycleState {
    Event<bool> pause;
    Event<bool> focus;
    Event<> quit;
    bool paused = false;
    bool focused = true;
};
// Built on first use, so it is ready even for a caller that runs during static initialisation.
LifecycleState& LifecycleData() {
    static LifecycleState state;
    return state;
}
}  // namespace

Event<bool>& AppLifecycle::OnPause() {
    return LifecycleData().pause;
}
Event<bool>& AppLifecycle::OnFocus() {
    return LifecycleData().focus;
}
Event<>& AppLifecycle::OnQuit() {
    return LifecycleData().quit;
}
bool AppLifecycle::IsPaused() {
    return LifecycleData().paused;
}
bool AppLifecycle::HasFocus() {
    return LifecycleData().focused;
}

void AppLifecycle::ReportPause(bool paused) {
    if (LifecycleData().paused == paused) return;
    // Stored before the event is raised, so that a handler asking IsPaused sees the new value.
    LifecycleData().paused = paused;
    LifecycleData().pause.Invoke(paused);
}

void AppLifecycle::ReportFocus(bool focused) {
    if (LifecycleData().focused == focused) return;
    LifecycleData().focused = focused;
    LifecycleData().focus.Invoke(focused);
}

void AppLifecycle::ReportQuit() {
    LifecycleData().quit.Invoke();
}

}  // namespace engine
