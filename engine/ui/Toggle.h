#pragma once
#include "engine/scene/Field.h"
// An on/off control: a tap flips isOn and raises onValueChanged; its check graphic is shown only
// while on. isOn can also be set without notifying.

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
public:

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UiEvent<bool>& onValueChanged() { return _onValueChanged; }
    const Handle<Graphic>& graphic() const { return _graphic; }
    void SetGraphic(Handle<Graphic> graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    Value<bool> _isOn{this, "isOn", false};
    engine::Ref<Graphic> _graphic{this, "graphic"};
    UiEvent<bool> _onValueChanged;
};

}  // namespace engine
