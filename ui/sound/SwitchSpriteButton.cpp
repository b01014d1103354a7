#include "ui/sound/SwitchSpriteButton.h"

#include "engine/scene/ReferenceRemap.h"

namespace ui {

void SwitchSpriteButton::Switch(bool isActive) {
    SwitchButton::Switch(isActive);
    button->SetInteractable(!isActive);
    image->SetSprite(isActive ? activeSprite : inactiveSprite);
}

void SwitchSpriteButton::RemapReferences(const engine::ReferenceRemap& remap) {
    SwitchButton::RemapReferences(remap);
    remap(image);
}

}  // namespace ui
