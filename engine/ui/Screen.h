#pragma once
// The screen the interface is shown on: size in pixels, the safe area (the part not covered by
// cut-outs or system bars) and the density. The desktop has no cut-outs; an inset can be set to
// test the safe-area fitters.

#include "engine/scene/Math.h"

namespace engine {

struct SafeAreaInsets {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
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

    // The platform side: the window's size, the device's insets and density.
    static void SetSize(int width, int height);
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    static void SetDpi(float dpi);
};

}  // namespace engine
