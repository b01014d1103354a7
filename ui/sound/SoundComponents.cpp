#include "ui/sound/SoundComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "ui/sound/AudioSystem.h"
#include "ui/sound/ButtonSounds.h"
#include "ui/sound/SwitchSpriteButton.h"
#include "ui/sound/SwitchStateButton.h"

namespace ui {

void RegisterSoundComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioSystem>("AudioSystem");
    registry.Register<ButtonSounds>("ButtonSounds")
        .Field("pressedSound", &ButtonSounds::pressedSound)
        .Field("rolloverSound", &ButtonSounds::rolloverSound);
    registry.Register<SwitchButton>("SwitchButton").Field("button", &SwitchButton::button);
    registry.Register<SwitchSpriteButton>("SwitchSpriteButton")
        .Inherits("SwitchButton")
        .Field("inactiveSprite", &SwitchSpriteButton::inactiveSprite)
        .Field("activeSprite", &SwitchSpriteButton::activeSprite)
        .Field("image", &SwitchSpriteButton::image);
    registry.Register<SwitchStateButton>("SwitchStateButton")
        .Inherits("SwitchButton")
        .Field("activeState", &SwitchStateButton::activeState)
        .Field("inactiveState", &SwitchStateButton::inactiveState);
}

}  // namespace ui
