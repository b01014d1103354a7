#pragma once
// Point conversions between screen pixels and interface rectangles through the interface camera.

#include <optional>

#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Camera;

class RectTransformUtility {
public:
    // A screen point in the rectangle's local space (pivot at the origin); nullopt if degenerate.
    static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                                  const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec2 world);
};

}  // namespace engine
