#pragma once
// One element of the how-to, edited on the view template: a text block (a reference into the string
// tables) or a picture. An element with both shows only its text; one with neither shows nothing.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/localization/LocalizedStringReference.h"

namespace screens {

struct InstructionComponent {
    engine::LocalizedStringReference Text;
    std::shared_ptr<engine::Sprite> Image;

    bool IsText() const { return !Text.IsEmpty(); }
    bool IsImage() const { return Image != nullptr; }
};

}  // namespace screens
