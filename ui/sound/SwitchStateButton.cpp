#include "ui/sound/SwitchStateButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"

namespace ui {

void SwitchStateButton::Switch(bool isActive) {
    SwitchButton::Switch(isActive);
    activeState->gameObject().SetActive(isActive);
    inactiveState->gameObject().SetActive(!isActive);
}

void SwitchStateButton::RemapReferences(const engine::ReferenceRemap& remap) {
    SwitchButton::RemapReferences(remap);
    remap(activeState);
    remap(inactiveState);
}

}  // namespace ui
