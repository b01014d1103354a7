/*
 * Moves a content rectangle inside a view and reports the change once per frame. Drag and wheel
 * events set the content's position directly, while the late update applies spring-back and
 * inertia, measures the drag speed and fires the change event. All of it works on two cached boxes
 * in the view's local space, so the bounds must be refreshed before an offset is calculated and
 * again after the content moves. The previous frame's position and boxes serve both the speed
 * measurement and the change test.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/MainLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Moves toward the target as a critically damped spring, carrying the speed between calls through
// the reference. The time step must be above zero, since it is a divisor.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; the value then lands on
    // the target and the speed becomes zero.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Without a running main loop a frame counts as 1/60 second.
double FrameDelta() {
    MainLoop* loop = MainLoop::TryCurrent();
    return loop ? loop->RealClock().DeltaTime() : 1.0 / 60.0;
}

}  // namespace

const RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = _viewport.TryGet()) return *v;
    return rectTransform();
}

// Forgets the previous frame, so the first update after enabling records a baseline without firing
// the change event.
void ScrollRect::OnEnable() {
    _hasPrev = false;
}

// Ends the drag and the glide, so neither resumes when the view is enabled again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() {
    const RectTransform& view = viewRect();
    _viewBounds = view.rect();
    RectTransform* content = _content.TryGet();
    if (!content) {
        _contentBounds = {};
        return;
    }
    // The content's corners in the view's space.
    const Affine2 toView = view.worldToLocal();
    // Going through world corners takes in the content's own scale and rotation; the result is the
    // box around them in view space.
    const auto corners = content->GetWorldCorners();
    Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 mx{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2& c : corners) {
        const Vec2 p = toView.Apply(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by the content's pivot.
    Vec2 size = mx - mn;
    Vec2 center = (mn + mx) * 0.5f;
    const Vec2 pivot = content->pivot();
    // Padding keeps the content box at least as large as the view, so the offset code never sees
    // both edges exposed. With a view 100 wide and content from 0 to 40 with pivot 0, the centre
    // moves from 20 to 50 and the box becomes 0 to 100: the left edge stays in place.
    const Vec2 excess = _viewBounds.size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.width;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.height;
    }
    _contentBounds = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction that would bring the content back to the view's edge after moving by
// delta, or zero while it covers the view. With a view of 0 to 100 and content of 0 to 300, a
// delta of 20 on x exposes the left side and gives -20. The 0.001 tolerance ignores rounding
// noise, and disabled axes stay at zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vec2 mn = _contentBounds.min(), mx = _contentBounds.max();
    if (_horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = _viewBounds.xMax() - mx.x;
        const float minOffset = _viewBounds.xMin() - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = _viewBounds.yMax() - mx.y;
        const float minOffset = _viewBounds.yMin() - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Resistance grows with the overshoot and the result stays below the view size: 100 past the edge
// of a view 100 long shows as about 35.5. The sign follows the input.
float ScrollRect::RubberDelta(float over, float viewSize) {
    return (1.f - 1.f / ((std::fabs(over) * 0.55f / viewSize) + 1.f)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// Disabled axes keep their current coordinate, whatever the caller asks for. Bounds are refreshed
// only after a real move, so callers can go on using the cached boxes.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    const Vec2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// A press stops a running glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !_content) return;
    UpdateBounds();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera);
    _pointerStartLocalCursor = local.value_or(Vec2{});
    // Pointer and content positions are stored together, so each drag event is computed from the
    // start of the drag rather than added to the last one, and rounding does not build up.
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !isActiveAndEnabled() || !_content) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera);
    if (!local) return;
    UpdateBounds();
    const Vec2 pointerDelta = *local - _pointerStartLocalCursor;
    Vec2 position = _contentStartPosition + pointerDelta;
    // The cached boxes describe the content where it is now, so the offset needs the distance from
    // there, not from the start of the drag.
    const Vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    // The position is first pulled back fully to the edge; elastic mode then gives back the damped
    // part. An overshoot of 100 in a view of 100 has offset -100, and subtracting the rubber value
    // of -35.5 leaves the content 35.5 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !_content) return;
    UpdateBounds();
    Vec2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.f;
    // With a single enabled axis the stronger wheel direction drives it, so a vertical wheel also
    // scrolls a horizontal list.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Only clamped mode stops at the edge here; elastic content may overshoot and is pulled back
    // by the late update.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->anchoredPosition());
    // Lasts until the end of the next late update, where it makes the spring three times slower so
    // that it does not fight the wheel.
    _scrolling = true;
    SetContentAnchoredPosition(position);
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    UpdateBounds();
    const float dt = static_cast<float>(FrameDelta());
    const Vec2 offset = CalculateOffset({});
    // During a drag the pointer alone decides the position, and content at rest within its limits
    // needs no work.
    if (dt > 0.f && !_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is handled separately: one can spring back from its edge while the other
            // still glides.
            if (_movementType == MovementType::Elastic && Get(offset, axis) != 0.f) {
                float speed = Get(_velocity, axis);
                float smoothTime = _elasticity;
                if (_scrolling) smoothTime *= 3.f;
                Set(position, axis,
                    SmoothDamp(Get(content->anchoredPosition(), axis),
                               Get(content->anchoredPosition(), axis) + Get(offset, axis), speed, smoothTime,
                               dt));
                if (std::fabs(speed) < 1.f) speed = 0.f;
                Set(_velocity, axis, speed);
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // rate: at 0.135, a speed of 1000 falls to about 367 after half a second, in one
                // step or in many. Speeds below 1 are cut to zero, or the glide would never end.
                float speed = Get(_velocity, axis) * static_cast<float>(std::pow(_decelerationRate, dt));
                if (std::fabs(speed) < 1.f) speed = 0.f;
                Set(_velocity, axis, speed);
                Set(position, axis, Get(position, axis) + speed * dt);
            } else {
                Set(_velocity, axis, 0.f);
            }
        }
        // A glide step can carry the content past the edge, so the new position is corrected
        // before it is applied.
        if (_movementType == MovementType::Clamped) {
            const Vec2 clampOffset = CalculateOffset(position - content->anchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.f) {
        // Speed comes from the movement since the last late update and is blended in, about one
        // sixth per frame at 60 frames per second, so a single jerky frame does not decide the
        // glide after release.
        const Vec2 newVelocity = (content->anchoredPosition() - _prevPosition) / dt;
        _velocity = Lerp(_velocity, newVelocity, std::min(1.f, dt * 10.f));
    }
    // Comparing the boxes as well as the position also reports a resized view or content.
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->anchoredPosition() != _prevPosition) {
        const bool first = !_hasPrev;
        // Stored before the listeners run, so a listener that moves the content causes another
        // event in the next frame.
        UpdatePrevData();
        if (!first) _onValueChanged.Invoke(normalizedPosition());
    }
    _scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = _content.TryGet()) _prevPosition = content->anchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrev = true;
}

// The cast is needed because the cached boxes are refreshed even for a read. Content 300 wide with
// its left edge at -50 in a view of 0 to 100 gives 50 / 200 = 0.25. When nothing is hidden the
// division is avoided and the answer is 0 or 1.
float ScrollRect::horizontalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    if (_contentBounds.width <= _viewBounds.width || _contentBounds.width - _viewBounds.width < 0.001f)
        return _viewBounds.xMin() > _contentBounds.xMin() ? 1.f : 0.f;
    return (_viewBounds.xMin() - _contentBounds.xMin()) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height || _contentBounds.height - _viewBounds.height < 0.001f)
        return _viewBounds.yMin() > _contentBounds.yMin() ? 1.f : 0.f;
    return (_viewBounds.yMin() - _contentBounds.yMin()) / (_contentBounds.height - _viewBounds.height);
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// The reverse of the getters: with 200 hidden and the view starting at 0, a value of 0.25 puts the
// content's low edge at -50, and the anchored position shifts by the same distance. The value is
// not limited to 0..1, and the axis need not be enabled for dragging.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    UpdateBounds();
    const float contentSize = axis == 0 ? _contentBounds.width : _contentBounds.height;
    const float viewSize = axis == 0 ? _viewBounds.width : _viewBounds.height;
    const float contentMin = axis == 0 ? _contentBounds.xMin() : _contentBounds.yMin();
    const float viewMin = axis == 0 ? _viewBounds.xMin() : _viewBounds.yMin();
    const float hidden = contentSize - viewSize;
    const float contentBoundsMinPosition = viewMin - value * hidden;
    const float newAnchoredPosition =
        Get(content->anchoredPosition(), axis) + contentBoundsMinPosition - contentMin;
    Vec2 position = content->anchoredPosition();
    // Differences up to 0.01 are ignored and leave a running glide alone; a real jump cancels it
    // on both axes.
    if (std::fabs(Get(position, axis) - newAnchoredPosition) > 0.01f) {
        Set(position, axis, newAnchoredPosition);
        content->SetAnchoredPosition(position);
        _velocity = {};
        UpdateBounds();
    }
}

}  // namespace engine
