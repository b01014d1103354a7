#pragma once
// What the automation driver needs from the interface layer: synthetic pointer, key and text input
// through the event system, and a few widget reads (visible text, toggle state, enclosing scroll view).

#include <optional>
#include <string>

#include "engine/render/PlatformEvent.h"
#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// The scroll view around an object, as scroll_to sees it.
struct AutomationScrollView {
    GameObject* object = nullptr;  // the object with the scroll view; drags start on it
    Rect viewport;                 // world rectangle of its viewport
    bool horizontal = false;
    bool vertical = false;
};

class IAutomationUi {
public:
    virtual ~IAutomationUi() = default;

    // Hands a pointer event (world pixels) to the event system; it is handled in the next input phase.
    virtual void InjectPointer(const PlatformEvent& event) = 0;
    // Hands a key, back key or text event to the event system (the focused field gets it first).
    virtual void InjectInput(const PlatformEvent& event) = 0;
    // Gives the object the focus a tap would give it (a text field activates); false when it takes none.
    virtual bool Focus(GameObject& object) = 0;
    // The object that received a click since the last call (null when none); clears it.
    virtual GameObject* TakeClickReceiver() = 0;
    // The object that handled a drag since the last call (null when none); clears it.
    virtual GameObject* TakeDragReceiver() = 0;

    // The text an object shows (its text widget's text, rich-text tags removed); nullopt without one.
    virtual std::optional<std::string> VisibleText(const GameObject& object) const = 0;
    // A toggle's state; nullopt when the object has no toggle.
    virtual std::optional<bool> ToggleState(const GameObject& object) const = 0;
    // The nearest scroll view above the object (excluding the object itself); nullopt when none.
    virtual std::optional<AutomationScrollView> EnclosingScrollView(const GameObject& object) const = 0;
};

}  // namespace engine
