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
LifecycleState& State() {
    static LifecycleState state;
    return state;
}
}  // namespace

Event<bool>& AppLifecycle::OnPause() {
    return State().pause;
}
Event<bool>& AppLifecycle::OnFocus() {
    return State().focus;
}
Event<>& AppLifecycle::OnQuit() {
    return State().quit;
}
bool AppLifecycle::IsPaused() {
    return State().paused;
}
bool AppLifecycle::HasFocus() {
    return State().focused;
}

void AppLifecycle::ReportPause(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    State().pause.Invoke(paused);
}

void AppLifecycle::ReportFocus(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    State().focus.Invoke(focused);
}

void AppLifecycle::ReportQuit() {
    State().quit.Invoke();
}

}  // namespace engine
