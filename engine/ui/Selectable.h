/*
 * Declares the shared base that concrete controls extend. The pointer handlers and lifecycle
 * methods are virtual, and an override has to call the version here to keep the flags and the tint
 * current, as Slider does. The two pointer flags are plain members, while the configurable values
 * are registered fields with a name.
 */
#pragma once
// The base of pressable controls: interactable (also gated by the canvas groups above), hover and
// press state, and a colour-tint transition on a target graphic.

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Tints multiplied with the graphic's own colour: white leaves it as it is, and 0.78 turns a
// channel of 200 into 156. The disabled tint also halves the opacity.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint };

    // The control's own switch alone; use IsInteractable to decide whether to react to input.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and not blocked by a canvas group above.
    bool IsInteractable() const;

    const Handle<Graphic>& targetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Handle<Graphic> graphic);
    Transition transition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    State currentState() const;
    bool isPointerInside() const { return _pointerInside; }
    // Stays true when the pointer slides off the control, until the release, a disable or
    // SetInteractable(false).
    bool isPointerDown() const { return _pointerDown; }

    // The runtime type test of a control: selectable.Is<Button>().
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A group above can change the result of IsInteractable without touching any field here, so
    // the tint is worked out again.
    void OnCanvasGroupChanged() override { ApplyTransition(); }

protected:
    void ApplyTransition();

private:
    Value<bool> _interactable{this, "interactable", true};
    engine::Ref<Graphic> _targetGraphic{this, "targetGraphic"};
    Value<Transition> _transition{this, "transition", Transition::ColorTint};
    Value<ColorBlock> _colors{this, "colors"};
    // Tracked even while the control is not interactable, so the highlight appears at once when it
    // becomes so under a resting pointer.
    bool _pointerInside{false};
    bool _pointerDown{false};
};

}  // namespace engine
