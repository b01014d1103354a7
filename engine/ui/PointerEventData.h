#pragma once
// What a pointer handler learns about the pointer: where it is and was pressed, what it pressed,
// what is being dragged, and the camera of the press.

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

class PointerEventData {
public:
    std::int64_t pointerId = -1;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // since the previous event
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel steps (y positive away from the user)
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;

    Handle<GameObject> pointerEnter;           // the object under the pointer that got enter
    Handle<GameObject> pointerPress;           // the object that handles the press
    Handle<GameObject> rawPointerPress;        // the object hit by the press
    Handle<GameObject> pointerDrag;            // the object that handles dragging
    Handle<GameObject> pointerCurrentRaycast;  // the object under the pointer now

    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;

    // A handler may take the event so that no further handler runs (used by scroll forwarding).
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
