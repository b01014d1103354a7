/*
 * Stores an object's placement and derives its rectangle and world matrix from it on demand.
 * Setters write the placement and bump the scene's layout version. Readers of derived geometry go
 * through Recompute, which first asks the parent for its own, so a stale branch refreshes from the
 * root downwards.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Without an owner there is no scene to notify, but the new value is already stored.
void RectTransform::Changed() {
    if (GameObject* object = owner()) object->scene().BumpLayoutVersion();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // A bump makes every cached rectangle in the scene stale, so writing an equal value is
    // skipped.
    if (_placement->anchorMin == v) return;
    _placement->anchorMin = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (_placement->anchorMax == v) return;
    _placement->anchorMax = v;
    Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _placement->anchorMin = min;
    _placement->anchorMax = max;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (_placement->anchoredPosition == v) return;
    _placement->anchoredPosition = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (_placement->sizeDelta == v) return;
    _placement->sizeDelta = v;
    Changed();
}
void RectTransform::SetPivot(Vec2 v) {
    if (_placement->pivot == v) return;
    _placement->pivot = v;
    Changed();
}
void RectTransform::SetLocalScale(Vec3 v) {
    if (_placement->localScale == v) return;
    _placement->localScale = v;
    Changed();
}
void RectTransform::SetLocalRotation(float degrees) {
    if (_placement->rotation == degrees) return;
    _placement->rotation = degrees;
    Changed();
}

// With position 10, size delta 100 and pivot 0.5 on one axis, the offsets are -40 and 60.
Vec2 RectTransform::offsetMin() const {
    return _placement->anchoredPosition - _placement->sizeDelta.Scale(_placement->pivot);
}
Vec2 RectTransform::offsetMax() const {
    return _placement->anchoredPosition + _placement->sizeDelta.Scale(Vec2::One() - _placement->pivot);
}

// Moves the lower-left edges and keeps the upper-right ones: the size gives up the offset and the
// pivot shifts by its share. With pivot 0.5, position 0 and size delta 100, changing -50 to -30
// gives size delta 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    _placement->sizeDelta -= offset;
    _placement->anchoredPosition += offset.Scale(Vec2::One() - _placement->pivot);
    Changed();
}

// Here the lower-left edges stay, so the position moves by the pivot's share instead.
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    _placement->sizeDelta += offset;
    _placement->anchoredPosition += offset.Scale(_placement->pivot);
    Changed();
}

void RectTransform::StretchToParent() {
    _placement->anchorMin = Vec2::Zero();
    _placement->anchorMax = Vec2::One();
    _placement->sizeDelta = Vec2::Zero();
    _placement->anchoredPosition = Vec2::Zero();  // with a zero size delta, both offsets are zero whatever the pivot
    Changed();
}

Rect RectTransform::ParentRect() const {
    const GameObject& owner = gameObject();
    if (const GameObject* parent = owner.parent()) return parent->rectTransform().rect();
    const Vec2 screen = owner.scene().ScreenSize();
    return {0.f, 0.f, screen.x, screen.y};
}

void RectTransform::Recompute() const {
    const GameObject& owner = gameObject();
    const unsigned long long version = owner.scene().LayoutVersion();
    // The cache starts at the largest value and the scene counts from 1, so the first read
    // computes.
    if (_cachedVersion == version) return;

    // Example on one axis: a parent 400 wide with a centred pivot starts at -200. Anchors 0.25 and
    // 0.75 land at -100 and 100; size delta -20 gives size 180. With pivot 0.5 and anchored
    // position 30, the local position is 30 and the rectangle starts at -90.
    const Rect parentRect = ParentRect();
    const Vec2 anchorMinPos = parentRect.min() + _placement->anchorMin.Scale(parentRect.size());
    const Vec2 anchorMaxPos = parentRect.min() + _placement->anchorMax.Scale(parentRect.size());
    const Vec2 size = (anchorMaxPos - anchorMinPos) + _placement->sizeDelta;
    const Vec2 referencePoint{Lerp(anchorMinPos.x, anchorMaxPos.x, _placement->pivot.x),
                              Lerp(anchorMinPos.y, anchorMaxPos.y, _placement->pivot.y)};
    _localPos = referencePoint + _placement->anchoredPosition;
    _rect = {-_placement->pivot.x * size.x, -_placement->pivot.y * size.y, size.x, size.y};

    const Affine2 local = Affine2::TRS(_localPos, _placement->rotation, {_placement->localScale.x, _placement->localScale.y});
    if (const GameObject* parent = owner.parent())
        _world = parent->rectTransform().localToWorld() * local;
    else
        _world = local;
    _cachedVersion = version;
}

Vec3 RectTransform::localPosition() const {
    Recompute();
    return {_localPos.x, _localPos.y, _placement->localZ};
}

// Recompute must come first: the difference is taken from _localPos, and a stale one would
// misplace the object. Anchors stay as they are.
void RectTransform::SetLocalPosition(Vec3 position) {
    Recompute();
    _placement->anchoredPosition += position.XY() - _localPos;
    _placement->localZ = position.z;
    Changed();
}

Rect RectTransform::rect() const {
    Recompute();
    return _rect;
}

// Inverts the size formula: for size 300 in a 400 wide parent with an anchor span of 0.5, the size
// delta becomes 100. The pivot stays in place.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    const int i = static_cast<int>(axis);
    const float parentSize = i == 0 ? parentRect.width : parentRect.height;
    const float span = i == 0 ? _placement->anchorMax.x - _placement->anchorMin.x : _placement->anchorMax.y - _placement->anchorMin.y;
    if (i == 0)
        _placement->sizeDelta.x = size - parentSize * span;
    else
        _placement->sizeDelta.y = size - parentSize * span;
    Changed();
}

Affine2 RectTransform::localToWorld() const {
    Recompute();
    return _world;
}

// The order follows the local rectangle, so after a rotation the first corner need not be the
// lowest left on screen.
std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Recompute();
    const Rect r = _rect;
    return {_world.Apply({r.xMin(), r.yMin()}), _world.Apply({r.xMin(), r.yMax()}),
            _world.Apply({r.xMax(), r.yMax()}), _world.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    Vec2 mn = c[0], mx = c[0];
    for (const Vec2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

}  // namespace engine
