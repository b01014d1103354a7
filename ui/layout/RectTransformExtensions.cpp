#include "ui/layout/RectTransformExtensions.h"

#include "engine/scene/GameObject.h"

namespace ui {

using engine::RectTransform;
using engine::Vec2;

Vec2 RectTransformExtensions::GetAnchoredPositionWithPivot(const RectTransform& transform) {
    const Vec2 size = transform.sizeDelta();
    const Vec2 pivot = transform.pivot();
    const Vec2 position = transform.anchoredPosition();
    return {size.x * pivot.x - position.x, size.y * pivot.y - position.y};
}

void RectTransformExtensions::SetPivotWithSamePosition(RectTransform& transform, Vec2 newPivot) {
    // The pivot moves by its change times the rectangle's size, turned and scaled into the parent's
    // space. Without scale or rotation this is the anchored position moved by the change times
    // sizeDelta; going through the local position keeps scaled and rotated rectangles in place too.
    const engine::Vec3 before = transform.localPosition();
    const Vec2 change = (newPivot - transform.pivot()).Scale(transform.rect().size());
    const engine::Vec3 scale = transform.localScale();
    const Vec2 moved = engine::Affine2::TRS({}, transform.localRotation(), {scale.x, scale.y}).Apply(change);
    transform.SetPivot(newPivot);
    transform.SetLocalPosition({before.x + moved.x, before.y + moved.y, before.z});
}

void RectTransformExtensions::CopySizeAndPosition(RectTransform& to, const RectTransform& from) {
    const engine::Rect size = from.rect();
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetPivot(from.pivot());
    to.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.width);
    to.SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.height);
}

Vec2 RectTransformExtensions::GetSizeWithCurrentAnchors(const RectTransform& transform) {
    const engine::Rect r = transform.rect();
    return {r.xMax() - r.xMin(), r.yMax() - r.yMin()};
}

RectTransform* RectTransformExtensions::GetChildRect(const RectTransform& transform, int index) {
    const engine::GameObject& object = transform.gameObject();
    if (index < 0 || index >= object.childCount()) return nullptr;
    return &object.GetChild(index)->rectTransform();
}

std::vector<engine::Handle<RectTransform>> RectTransformExtensions::GetChildsRect(
    const RectTransform& transform) {
    std::vector<engine::Handle<RectTransform>> out;
    for (const auto& child : transform.gameObject().children()) out.emplace_back(&child->rectTransform());
    return out;
}

std::array<Vec2, 4> RectTransformExtensions::GetWorldCorners(const RectTransform& transform) {
    return transform.GetWorldCorners();
}

}  // namespace ui
