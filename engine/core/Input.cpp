#include "engine/core/Input.h"

namespace engine {
namespace {
// Main thread only: the event pump runs in the frame's input phase.
std::set<Key> g_down;
}  // namespace

bool Input::GetKeyDown(Key key) {
    return g_down.count(key) > 0;
}
void Input::ReportKeyDown(Key key) {
    g_down.insert(key);
}
void Input::EndFrame() {
    g_down.clear();
}

}  // namespace engine
