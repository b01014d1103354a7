#pragma once
// A pressable control that raises onClick when pressed and released on it without a drag.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    // A copy gets no listeners: code adds them to the copy it made.
    Button(const Button& other) : ComponentT<Button, Selectable>(other), IPointerClickHandler() {}

    UiEvent<>& onClick() { return _onClick; }
    // What a tap does: raise onClick if interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace engine
