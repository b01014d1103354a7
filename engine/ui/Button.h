#pragma once
#include "engine/scene/Field.h"
// A pressable control that raises onClick when pressed and released on it without a drag.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    // A copy gets no listeners: code adds them to the copy it made.

    UiEvent<>& onClick() { return _onClick; }
    // What a tap does: raise onClick if interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace engine
