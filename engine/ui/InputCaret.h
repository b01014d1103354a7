#pragma once
// Draws what a text field adds over its text: the selection highlight, the IME composition's
// underline and the blinking caret. It sits on an object under the field's Text, stretched over it,
// and reads everything from the InputField above it.

#include "engine/ui/Graphic.h"

namespace engine {

class InputCaret : public ComponentT<InputCaret, Graphic> {
public:
    InputCaret() { SetRaycastTarget(false); }

    void Draw(UiDrawContext& context) override;
};

}  // namespace engine
