/*
 * Registers the sound and switch button components by name, the base SwitchButton ahead of the two
 * that inherit from it.
 */
#include "ui/sound/SoundComponents.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "ui/sound/AudioSystem.h"
#include "ui/sound/ButtonSounds.h"
#include "ui/sound/SwitchSpriteButton.h"
#include "ui/sound/SwitchStateButton.h"

namespace ui {

void RegisterSoundComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioSystem>("AudioSystem");
    registry.Register<ButtonSounds>("ButtonSounds");
    registry.Register<SwitchButton>("SwitchButton");
    // Inherits takes the base's registered name as a string, so both must be changed together.
    registry.Register<SwitchSpriteButton>("SwitchSpriteButton").Inherits("SwitchButton");
    registry.Register<SwitchStateButton>("SwitchStateButton").Inherits("SwitchButton");
}

}  // namespace ui
