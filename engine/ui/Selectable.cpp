/*
 * Turns pointer events, enabling and interactability into one state and shows it as a tint on the
 * target graphic. Handlers and setters change a flag or field and then call ApplyTransition, which
 * works the state out afresh, so no separate state has to be kept in step.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand wins over the one on the same object.
    if (!_targetGraphic) _targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Forget the pointer, or a control disabled during a press would still look pressed when
    // enabled again.
    _pointerDown = false;
    _pointerInside = false;
    ApplyTransition();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // Drops a press in progress, so that switching back on does not bring the pressed look back.
    if (!value) _pointerDown = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
    _targetGraphic = std::move(graphic);
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTransition();
}

Selectable::State Selectable::currentState() const {
    // The order sets the precedence: disabled hides a press, and a press hides the hover.
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown && _pointerInside) return State::Pressed;
    if (_pointerDown) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTransition() {
    if (_transition != Transition::ColorTint) return;
    Graphic* graphic = _targetGraphic.TryGet();
    if (!graphic) return;
    // The tint multiplies the graphic's own colour; keep the base colour in the graphic unchanged by
    // remembering it as "normal": the tint block's normal colour is white by default.
    Color tint = _colors->normalColor;
    switch (currentState()) {
        case State::Highlighted:
            tint = _colors->highlightedColor;
            break;
        case State::Pressed:
            tint = _colors->pressedColor;
            break;
        case State::Disabled:
            tint = _colors->disabledColor;
            break;
        default:
            break;
    }
    graphic->SetTint(tint);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated by IsInteractable, unlike the press, so a release clears the flag even if the
    // control was blocked meanwhile.
    _pointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTransition();
}

}  // namespace engine
