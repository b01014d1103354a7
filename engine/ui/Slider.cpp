/*
 * Maps a pointer position to a fraction of the range, the fraction to a value, and the value back
 * to anchors for the fill and handle. Value changes pass through Set, which clamps, stores,
 * redraws and then notifies if asked.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The limits are sorted first because std::clamp needs low <= high; a slider from 10 down to 0
    // therefore works too.
    v = std::clamp(v, std::min(_min.get(), _max.get()), std::max(_min.get(), _max.get()));
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    // An unchanged value still redraws, since the range may have moved: 5 sits at 0.5 of 0 to 10
    // but at 0.25 of 0 to 20.
    if (value == _value) {
        UpdateVisuals();
        return;
    }
    _value = value;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider sees the new value and visuals.
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    _min = v;
    // Fits the current value into the new range; listeners hear of it if that changes the value.
    Set(_value, true);
}
void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
}
void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as the left end.
    return _max == _min ? 0.f : (_value - _min) / (_max - _min);
}
void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(_min, _max, Clamp01(value)));
}

void Slider::SetFillRect(Handle<RectTransform> rect) {
    _fillRect = std::move(rect);
    UpdateVisuals();
}
void Slider::SetHandleRect(Handle<RectTransform> rect) {
    _handleRect = std::move(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = Clamp01(normalizedValue());
    if (RectTransform* fill = _fillRect.TryGet()) {
        // The fill stretches from the left edge to t, while the handle has both x anchors at t.
        // The vertical anchors keep their values.
        fill->SetAnchorMin({0.f, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = _handleRect.TryGet()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The fill's parent spans the slider's range (or the slider itself without a fill).
    const RectTransform* area = &rectTransform();
    if (RectTransform* fill = _fillRect.TryGet(); fill && fill->gameObject().parent())
        area = &fill->gameObject().parent()->rectTransform();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                                eventData.pressEventCamera);
    if (!local) return;
    const Rect r = area->rect();
    if (r.width <= 0.f) return;
    // Local x counts from the pivot, so the left edge is subtracted: x = 50 in a rectangle from
    // -100 to 100 gives 150 / 200 = 0.75. Positions beyond the ends are clamped by
    // SetNormalizedValue.
    SetNormalizedValue((local->x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base records the press and its tint before the value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
