#pragma once
// Arithmetic on interface rectangles. World corners are in the engine's order: 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right.

#include <array>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

namespace ui {

class RectTransformExtensions {
public:
    // (sizeDelta.x × pivot.x − anchoredPosition.x, sizeDelta.y × pivot.y − anchoredPosition.y).
    static engine::Vec2 GetAnchoredPositionWithPivot(const engine::RectTransform& transform);
    // Changes the pivot and moves the anchored position so that the rectangle stays where it was.
    static void SetPivotWithSamePosition(engine::RectTransform& transform, engine::Vec2 newPivot);
    // Gives `to` the anchors, anchored position and pivot of `from`, then its width and height.
    static void CopySizeAndPosition(engine::RectTransform& to, const engine::RectTransform& from);
    static engine::Vec2 GetSizeWithCurrentAnchors(const engine::RectTransform& transform);
    // Null when there is no child at the index.
    static engine::RectTransform* GetChildRect(const engine::RectTransform& transform, int index);
    // Every child, in sibling order.
    static std::vector<engine::Handle<engine::RectTransform>> GetChildsRect(
        const engine::RectTransform& transform);
    static std::array<engine::Vec2, 4> GetWorldCorners(const engine::RectTransform& transform);
};

}  // namespace ui
