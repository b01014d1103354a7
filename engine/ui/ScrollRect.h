#pragma once
#include "engine/scene/Field.h"
// A scroll view: drags move the content inside the viewport along the enabled axes; past the edges
// the content stretches elastically and springs back, stops at the edges (clamped) or moves freely
// (unrestricted); released with speed it glides with inertia. The mouse wheel scrolls it too.
// Derived scroll views override the drag handlers and call these base versions.

#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public ComponentT<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    const Handle<RectTransform>& content() const { return _content; }
    void SetContent(Handle<RectTransform> content) { _content = std::move(content); }
    // The visible area; the scroll view's own rectangle when not set.
    const Handle<RectTransform>& viewport() const { return _viewport; }
    void SetViewport(Handle<RectTransform> viewport) { _viewport = std::move(viewport); }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The fraction of the speed kept after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Interface units per wheel step.
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    bool isDragging() const { return _dragging; }
    // The viewport on screen. A scroll view takes presses and the wheel anywhere in it, the gaps
    // between its children included, with no graphic of its own.
    Rect ViewportWorldRect() const { return viewRect().WorldRect(); }

    // 0 at the left/bottom end, 1 at the right/top end.
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    void StopMovement() { _velocity = {}; }

    UiEvent<Vec2>& onValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    const RectTransform& viewRect() const;
    void SetContentAnchoredPosition(Vec2 position);
    // Content and view bounds in the view's local space.
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);

    engine::Ref<RectTransform> _content{this, "content"};
    engine::Ref<RectTransform> _viewport{this, "viewport"};
    Value<bool> _horizontal{this, "horizontal", true};
    Value<bool> _vertical{this, "vertical", true};
    Value<MovementType> _movementType{this, "movementType", MovementType::Elastic};
    Value<float> _elasticity{this, "elasticity", 0.1f};
    Value<bool> _inertia{this, "inertia", true};
    Value<float> _decelerationRate{this, "decelerationRate", 0.135f};
    Value<float> _scrollSensitivity{this, "scrollSensitivity", 60.f};
    UiEvent<Vec2> _onValueChanged;

    Vec2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vec2 _pointerStartLocalCursor;
    Vec2 _contentStartPosition;
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    Vec2 _prevPosition;
    bool _hasPrev = false;
};

}  // namespace engine
