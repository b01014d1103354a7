#pragma once
// The screen the interface is shown on: size in pixels, the safe area (the part not covered by
// cut-outs or system bars), the density and the system's font scale. On Android the platform reports
// them (at start and whenever they change: a turn, a bar shown); the desktop takes them from the
// command line to test the fitters. Main thread only.

#include "engine/scene/Math.h"

namespace engine {

struct SafeAreaInsets {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
};

// What the platform reports about the display.
struct DisplayMetrics {
    SafeAreaInsets insets;  // pixels from each edge
    float density = 1.f;    // pixels per density-independent unit (dp); 160 dpi is 1
    float fontScale = 1.f;  // the user's text size setting, 1 = normal
};

class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Pixels, origin bottom-left.
    static Rect safeArea();
    // Dots per inch (160 is density 1).
    static float dpi();
    static float density() { return dpi() / 160.f; }
    // The system font scale, kept within what the layouts take (1 to 1.3).
    static float fontScale();
    // A tablet: the smaller side of the window is 600 dp or more. Phones stay portrait.
    static bool isTablet();
    // Counts changes of the size, insets, density and font scale, for the parts that follow them.
    static unsigned revision();

    // The platform side: the window's size, the device's insets and density.
    static void SetSize(int width, int height);
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    static void SetDpi(float dpi);
    static void SetFontScale(float scale);
    // The platform's report in one call: insets, density and font scale. Android's display plugin
    // calls it at start and on every change; the interface follows at its next frame.
    static void SetDisplayMetrics(const DisplayMetrics& metrics);
};

}  // namespace engine
