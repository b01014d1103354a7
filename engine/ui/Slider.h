/*
 * Adds a range, a value and two optional rectangles to the pressable base, whose press, hover and
 * tint handling it reuses. The value is stored in the units of the range; the normalized form is
 * derived from it on demand, so the two cannot drift apart.
 */
#pragma once
#include "engine/scene/Field.h"
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing
// or dragging along the slider (left to right).

#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public ComponentT<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:

    float value() const { return _value; }
    void SetValue(float value);
    // For showing a value that came from elsewhere without triggering the listeners.
    void SetValueWithoutNotify(float value);
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // Moving a limit may push the value along with it, and that change is announced.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    // From 0 at the minimum to 1 at the maximum; 0 when both are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UiEvent<float>& onValueChanged() { return _onValueChanged; }

    const Handle<RectTransform>& fillRect() const { return _fillRect; }
    void SetFillRect(Handle<RectTransform> rect);
    const Handle<RectTransform>& handleRect() const { return _handleRect; }
    void SetHandleRect(Handle<RectTransform> rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // Leaves the value alone if the point cannot be converted or the area has no width.
    void UpdateFromPointer(const PointerEventData& eventData);
    float ClampValue(float v) const;

    Value<float> _value{this, "value", 0.f};
    Value<float> _min{this, "minValue", 0.f};
    Value<float> _max{this, "maxValue", 1.f};
    Value<bool> _wholeNumbers{this, "wholeNumbers", false};
    // Its parent defines the track that pointer positions are measured on; without a fill the
    // slider's own rectangle serves.
    engine::Ref<RectTransform> _fillRect{this, "fillRect"};
    engine::Ref<RectTransform> _handleRect{this, "handleRect"};
    UiEvent<float> _onValueChanged;
};

}  // namespace engine
