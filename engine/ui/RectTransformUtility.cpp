/*
 * Maps points between screen and rectangle space, with a null camera meaning that screen and world
 * coordinates are the same.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Camera.h"

namespace engine {

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                             Vec2 screen,
                                                                             const Camera* camera) {
    const Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    const Affine2 m = rect.localToWorld();
    // The determinant is the area scale of the transform; near zero, as with a scale of 0 on one
    // axis, no inverse exists.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return std::nullopt;
    return m.Inverse().Apply(world);
}

// All four edges count as inside, so a point on the border shared by two adjacent rectangles is in
// both. A degenerate rectangle contains nothing.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    if (!local) return false;
    const Rect r = rect.rect();
    return local->x >= r.xMin() && local->x <= r.xMax() && local->y >= r.yMin() && local->y <= r.yMax();
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec2 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace engine
