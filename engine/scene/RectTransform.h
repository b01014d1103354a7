#pragma once
// Position, size and anchoring of an object relative to its parent's rectangle. The maths follows
// the engine the layouts were designed for: anchors are fractions of the parent's rectangle, the
// anchored position places the pivot relative to the anchors' reference point, and the size is
// the anchors' span plus sizeDelta. Root objects lay out against the scene's screen rectangle.
//
// Performance rule: reading rect() or localToWorld() in a frame where nothing moved costs a version
// compare; any change anywhere bumps the scene's layout version and recomputes lazily.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Math.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public ComponentT<RectTransform> {
public:
    Vec2 anchorMin() const { return _placement->anchorMin; }
    Vec2 anchorMax() const { return _placement->anchorMax; }
    Vec2 anchoredPosition() const { return _placement->anchoredPosition; }
    Vec2 sizeDelta() const { return _placement->sizeDelta; }
    Vec2 pivot() const { return _placement->pivot; }
    Vec3 localScale() const { return _placement->localScale; }
    // Rotation about z, in degrees.
    float localRotation() const { return _placement->rotation; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetPivot(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetLocalRotation(float degrees);

    // The edges relative to the anchors: lower-left and upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors (0,0)-(1,1) with zero offsets: fills the parent.
    void StretchToParent();

    // The pivot's position in the parent's space (z kept as set).
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Affine2 localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right, in world space (screen pixels).
    std::array<Vec2, 4> GetWorldCorners() const;
    // The world-space bounding box of the corners.
    Rect WorldRect() const;
    Vec2 WorldPosition() const { return localToWorld().Apply({0.f, 0.f}); }
    Vec2 WorldToLocalPoint(Vec2 world) const { return worldToLocal().Apply(world); }

    // The parent's rectangle in the parent's local space.
    Rect ParentRect() const;

private:
    void Changed();
    void Recompute() const;

    // The placement, set through the setters (which mark the layout changed), also from scene files:
    // one declared field, so that a copy takes it whole.
    struct Placement {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{100.f, 100.f};
        Vec2 pivot{0.5f, 0.5f};
        Vec3 localScale{1.f, 1.f, 1.f};
        float rotation = 0.f;
        float localZ = 0.f;
    };
    Value<Placement> _placement{this, "placement"};

    mutable unsigned long long _cachedVersion = ~0ull;
    mutable Rect _rect{};
    mutable Vec2 _localPos{};
    mutable Affine2 _world{};
};

}  // namespace engine
