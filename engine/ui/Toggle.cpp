/*
 * Both setters and a click end in Set, which returns early on an unchanged value, so listeners
 * hear real flips only.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    _isOn = value;
    UpdateGraphic();
    // The check graphic is switched before listeners run, so they find it already matching the new
    // value.
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGraphic(Handle<Graphic> graphic) {
    _graphic = std::move(graphic);
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = _graphic.TryGet()) g->gameObject().SetActive(_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine
