#pragma once
// The sizes a rectangle's layout elements report, resolved by priority.

#include "engine/scene/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, Axis axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    // True when a layout element on the object asks to be skipped by its parent's group.
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace engine
