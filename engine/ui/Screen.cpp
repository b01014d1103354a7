/*
 * Holds the screen metrics in file-level variables that the setters replace and the getters read,
 * with defaults in place until a setter runs.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int g_width = 540;
int g_height = 960;
SafeAreaInsets g_insets{};
float g_dpi = 160.f;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}

// The far edges are clamped from the near ones, so the area never gets a negative size: at width
// 540, insets of 300 left and 400 right give x from 300 to 300.
Rect Screen::safeArea() {
    const float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
    const float x0 = std::clamp(g_insets.left, 0.f, w), y0 = std::clamp(g_insets.bottom, 0.f, h);
    const float x1 = std::clamp(w - g_insets.right, x0, w), y1 = std::clamp(h - g_insets.top, y0, h);
    return Rect::MinMax({x0, y0}, {x1, y1});
}

void Screen::SetSize(int width, int height) {
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}
void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
    g_insets = insets;
}
void Screen::SetDpi(float dpi) {
    g_dpi = dpi > 0.f ? dpi : 160.f;
}

}  // namespace engine
