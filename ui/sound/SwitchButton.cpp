/*
 * Hands the button reference, the only one declared here, to a remap.
 */
#include "ui/sound/SwitchButton.h"

#include "engine/scene/ReferenceRemap.h"

namespace ui {

void SwitchButton::RemapReferences(const engine::ReferenceRemap& remap) {
    remap(button);
}

}  // namespace ui
