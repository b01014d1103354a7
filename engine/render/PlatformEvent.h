#pragma once
// What the platform reports to the interface: pointers (mouse and touch alike), the wheel, the
// back key, keys and typed text, window changes. Positions are world pixels (origin bottom-left, y up).

#include <cstdint>
#include <string>

#include "engine/scene/Math.h"

namespace engine {

enum class PlatformEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    BackKey,
    Key,
    TextInput,    // committed text (typed, pasted by the keyboard, or an IME's result)
    TextEditing,  // an IME composition in progress
    Resized,
    FocusGained,
    FocusLost,
    Paused,  // the app went to the background (a minimised window on desktop)
    Resumed,
    Quit
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::PointerMove;
    // -1 is the mouse; touches count from 0.
    std::int64_t pointerId = -1;
    Vec2 position;
    Vec2 wheel;  // wheel steps, y positive away from the user
    int width = 0;
    int height = 0;        // new window size for Resized
    std::string key;       // key name for Key
    bool shift = false;    // modifiers held with Key
    bool control = false;  // Ctrl (Cmd on a Mac keyboard)
    std::string text;      // UTF-8 for TextInput and TextEditing (empty editing text ends a composition)
    int editCursor = 0;    // TextEditing: the cursor inside the composition, in code points
};

}  // namespace engine
