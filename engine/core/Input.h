#pragma once
// Keys that went down in the current frame. The platform's event pump reports them (SDL key events
// on desktop, the back button on Android) and the frame clears them when it ends.

#include <cstdint>
#include <set>

namespace engine {

enum class Key : std::uint8_t {
    Escape,  // also the Android back button
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    Up,
    Down,
    Left,
    Right,
};

class Input {
public:
    static bool GetKeyDown(Key key);
    static void ReportKeyDown(Key key);
    // Called once per frame after everything has read this frame's input.
    static void EndFrame();
};

}  // namespace engine
