#pragma once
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
    Toggle() = default;
    Toggle(const Toggle& other)
        : ComponentT<Toggle, Selectable>(other),
          IPointerClickHandler(),
          _isOn(other._isOn),
          _graphic(other._graphic) {}

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UiEvent<bool>& onValueChanged() { return _onValueChanged; }
    const Handle<Graphic>& graphic() const { return _graphic; }
    void SetGraphic(Handle<Graphic> graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void RemapReferences(const ReferenceRemap& remap) override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Handle<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

}  // namespace engine
