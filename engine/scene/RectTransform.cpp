#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void RectTransform::Changed() {
    if (GameObject* object = owner()) object->scene().BumpLayoutVersion();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (_anchorMin == v) return;
    _anchorMin = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (_anchorMax == v) return;
    _anchorMax = v;
    Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (_anchoredPosition == v) return;
    _anchoredPosition = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (_sizeDelta == v) return;
    _sizeDelta = v;
    Changed();
}
void RectTransform::SetPivot(Vec2 v) {
    if (_pivot == v) return;
    _pivot = v;
    Changed();
}
void RectTransform::SetLocalScale(Vec3 v) {
    if (_localScale == v) return;
    _localScale = v;
    Changed();
}
void RectTransform::SetLocalRotation(float degrees) {
    if (_rotation == degrees) return;
    _rotation = degrees;
    Changed();
}

Vec2 RectTransform::offsetMin() const {
    return _anchoredPosition - _sizeDelta->Scale(_pivot);
}
Vec2 RectTransform::offsetMax() const {
    return _anchoredPosition + _sizeDelta->Scale(Vec2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset.Scale(Vec2::One() - _pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset.Scale(_pivot);
    Changed();
}

void RectTransform::StretchToParent() {
    _anchorMin = Vec2::Zero();
    _anchorMax = Vec2::One();
    _sizeDelta = Vec2::Zero();
    _anchoredPosition = Vec2::Zero();  // with a zero size delta, both offsets are zero whatever the pivot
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
    if (_cachedVersion == version) return;

    const Rect parentRect = ParentRect();
    const Vec2 anchorMinPos = parentRect.min() + _anchorMin->Scale(parentRect.size());
    const Vec2 anchorMaxPos = parentRect.min() + _anchorMax->Scale(parentRect.size());
    const Vec2 size = (anchorMaxPos - anchorMinPos) + _sizeDelta;
    const Vec2 referencePoint{Lerp(anchorMinPos.x, anchorMaxPos.x, _pivot->x),
                              Lerp(anchorMinPos.y, anchorMaxPos.y, _pivot->y)};
    _localPos = referencePoint + _anchoredPosition;
    _rect = {-_pivot->x * size.x, -_pivot->y * size.y, size.x, size.y};

    const Affine2 local = Affine2::TRS(_localPos, _rotation, {_localScale->x, _localScale->y});
    if (const GameObject* parent = owner.parent())
        _world = parent->rectTransform().localToWorld() * local;
    else
        _world = local;
    _cachedVersion = version;
}

Vec3 RectTransform::localPosition() const {
    Recompute();
    return {_localPos.x, _localPos.y, _localZ};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Recompute();
    _anchoredPosition += position.XY() - _localPos;
    _localZ = position.z;
    Changed();
}

Rect RectTransform::rect() const {
    Recompute();
    return _rect;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    const int i = static_cast<int>(axis);
    const float parentSize = i == 0 ? parentRect.width : parentRect.height;
    const float span = i == 0 ? _anchorMax->x - _anchorMin->x : _anchorMax->y - _anchorMin->y;
    if (i == 0)
        _sizeDelta->x = size - parentSize * span;
    else
        _sizeDelta->y = size - parentSize * span;
    Changed();
}

Affine2 RectTransform::localToWorld() const {
    Recompute();
    return _world;
}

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
