/*
 * Keeps the display's state in file-level variables, with plain defaults until the setters are
 * called. The setters replace bad input with usable values and raise a revision number, which
 * followers compare with the one they last handled instead of comparing each value.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int g_width = 540;
int g_height = 960;
SafeAreaInsets g_insets{};
float g_dpi = 160.f;
float g_fontScale = 1.f;
unsigned g_revision = 0;
// Beyond this the layouts' rows cannot grow enough; larger system settings are read as this.
constexpr float kLargestFontScale = 1.3f;
constexpr float kTabletSmallestWidthDp = 600.f;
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
float Screen::fontScale() {
    return g_fontScale;
}
unsigned Screen::revision() {
    return g_revision;
}
bool Screen::isTablet() {
    // With the defaults the smaller side is 540 px at density 1, so 540 dp and no tablet; 1200 px
    // at 320 dpi is 600 dp and counts.
    return static_cast<float>(std::min(g_width, g_height)) / density() >= kTabletSmallestWidthDp;
}

Rect Screen::safeArea() {
    const float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
    const float x0 = std::clamp(g_insets.left, 0.f, w), y0 = std::clamp(g_insets.bottom, 0.f, h);
    // The far edges are clamped from the near ones, so oversized insets give an empty rectangle,
    // not a negative one. Width 540 with insets 30 and 20 spans 30 to 520.
    const float x1 = std::clamp(w - g_insets.right, x0, w), y1 = std::clamp(h - g_insets.top, y0, h);
    return Rect::MinMax({x0, y0}, {x1, y1});
}

void Screen::SetSize(int width, int height) {
    // At least one pixel, because followers divide by the size.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    ++g_revision;
}
void Screen::SetSafeAreaInsets(SafeAreaInsets insets) {
    const auto valid = [](float v) { return std::isfinite(v) && v > 0.f ? v : 0.f; };
    g_insets = {valid(insets.left), valid(insets.bottom), valid(insets.right), valid(insets.top)};
    ++g_revision;
}
void Screen::SetDpi(float dpi) {
    g_dpi = std::isfinite(dpi) && dpi > 0.f ? dpi : 160.f;
    ++g_revision;
}
void Screen::SetFontScale(float scale) {
    g_fontScale = std::isfinite(scale) ? std::clamp(scale, 1.f, kLargestFontScale) : 1.f;
    ++g_revision;
}
void Screen::SetDisplayMetrics(const DisplayMetrics& metrics) {
    SetSafeAreaInsets(metrics.insets);
    SetDpi(metrics.density * 160.f);
    SetFontScale(metrics.fontScale);
}

}  // namespace engine
