#pragma once
// The platform's text input: while it is shown, the system delivers typed text and IME compositions
// (on a phone the on-screen keyboard comes up). Text fields show it when they get focus and hide it
// when they lose it. The platform glue installs the backend (SDL's text input on desktop and
// Android); without one only the state is kept, which is what tests read. Main thread only.

#include <functional>

#include "engine/scene/Math.h"

namespace engine {

class ScreenKeyboard {
public:
    struct Backend {
        // area: the field being edited, world pixels, so the IME's candidate list can stay clear of it.
        std::function<void(const Rect& area)> show;
        std::function<void()> hide;
    };

    static void Show(const Rect& area);
    static void Hide();
    static bool IsVisible();
    // Times it was asked to come up (tests tell a second request from none).
    static int ShowCount();

    static void SetBackend(Backend backend);
    static void ClearBackend();
    // Hidden, counters at 0 (tests).
    static void Reset();
};

}  // namespace engine
