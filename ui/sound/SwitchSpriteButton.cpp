/*
 * Records the state in the base class, then matches the button's interactability and sprite to it.
 */
#include "ui/sound/SwitchSpriteButton.h"

#include "engine/scene/ReferenceRemap.h"

namespace ui {

void SwitchSpriteButton::Switch(bool isActive) {
    SwitchButton::Switch(isActive);
    button->SetInteractable(!isActive);
    image->SetSprite(isActive ? activeSprite : inactiveSprite);
}

}  // namespace ui
