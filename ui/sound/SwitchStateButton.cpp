/*
 * Records the state in the base class, then activates one state object and deactivates the other.
 */
#include "ui/sound/SwitchStateButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"

namespace ui {

void SwitchStateButton::Switch(bool isActive) {
    SwitchButton::Switch(isActive);
    activeState->gameObject().SetActive(isActive);
    inactiveState->gameObject().SetActive(!isActive);
}

}  // namespace ui
