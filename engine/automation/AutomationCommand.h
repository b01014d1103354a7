#pragma once
// One parsed line of an automation script.

#include <optional>
#include <string>

#include "engine/core/Input.h"

namespace engine {

enum class AutomationCommandKind {
    Tap,
    TapAt,
    Drag,
    Wheel,
    ScrollTo,
    Back,
    Key,
    Type,
    Wait,
    WaitFor,
    WaitIdle,
    Expect,
    Screenshot,
    DumpTree,
    CheckLayout,
    Pause,
    Resume,
    Focus,
    Blur,
    Network,
    Resize,
    Quit,
};

enum class AutomationWaitState { Visible, Gone };
// What a wait counts: game time (stands still while a full-screen ad is up) or real time.
enum class AutomationClock { Game, Real };

// What a command selects: an object by name or path suffix, or one whose visible text equals a text.
struct AutomationSelector {
    std::string target;               // empty when selecting by text
    std::optional<std::string> text;  // set when selecting by text
    int index = 0;                    // the index-th active match in hierarchy order (cards share names)

    bool empty() const { return target.empty() && !text; }
    // "target \"x\"" or "text \"y\"", for messages.
    std::string Describe() const;
};

struct AutomationCommand {
    int line = 0;
    std::string source;  // the line as written, for messages
    AutomationCommandKind kind = AutomationCommandKind::Quit;
    std::string name;  // the "cmd" value

    AutomationSelector selector;
    float x = 0.f, y = 0.f;    // tap_at and a drag from a point, window pixels (origin top-left)
    bool fromPoint = false;    // drag: from x, y instead of the selector's object
    float dx = 0.f, dy = 0.f;  // drag: window pixels; wheel: steps (dy > 0 away from the user)
    double seconds = 0.0;      // wait, drag duration (real time)
    AutomationClock clock = AutomationClock::Game;  // wait
    double timeout = 10.0;     // wait_for, wait_idle (wall-clock seconds)
    AutomationWaitState state = AutomationWaitState::Visible;
    Key key = Key::Escape;
    std::string keyName = "Escape";  // key: the platform's name of the key ("Backspace", "Delete")
    std::string typed;               // type: the text
    std::optional<std::string> expectText;
    std::optional<bool> expectIsOn;
    std::optional<bool> expectActive;
    std::optional<int> expectCount;  // the number of active matches
    std::optional<int> expectColumns;  // the columns the active matches on the screen stand in
    bool optional = false;           // tap: go on when nothing matches; wait_for: go on at the timeout
    std::string file;
    bool connected = true;  // network
    int width = 0, height = 0;  // resize: window pixels
};

}  // namespace engine
