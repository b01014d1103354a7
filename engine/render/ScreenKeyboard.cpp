/*
 * Keeps one process-wide record of whether text input is up and passes requests on to a
 * replaceable pair of callbacks. The record changes before a callback runs, so it holds with an
 * empty backend too.
 */
#include "engine/render/ScreenKeyboard.h"

namespace engine {
namespace {
struct KeyboardState {
    ScreenKeyboard::Backend backend;
    bool visible = false;
    int shows = 0;
};
KeyboardState& Keyboard() {
    static KeyboardState state;
    return state;
}
}  // namespace

void ScreenKeyboard::Show(const Rect& area) {
    auto& k = Keyboard();
    k.visible = true;
    ++k.shows;
    if (k.backend.show) k.backend.show(area);
}

void ScreenKeyboard::Hide() {
    auto& k = Keyboard();
    // A repeated hide ends here and does not reach the backend; Show has no such guard, so a
    // second request passes on its new area.
    if (!k.visible) return;
    k.visible = false;
    if (k.backend.hide) k.backend.hide();
}

bool ScreenKeyboard::IsVisible() {
    return Keyboard().visible;
}
int ScreenKeyboard::ShowCount() {
    return Keyboard().shows;
}
void ScreenKeyboard::SetBackend(Backend backend) {
    Keyboard().backend = std::move(backend);
}
void ScreenKeyboard::ClearBackend() {
    Keyboard().backend = {};
}
void ScreenKeyboard::Reset() {
    Keyboard().visible = false;
    Keyboard().shows = 0;
}

}  // namespace engine
