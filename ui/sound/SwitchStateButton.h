#pragma once
// The selected item's button shows its active state object, the others their inactive one.

#include "engine/scene/RectTransform.h"
#include "ui/sound/SwitchButton.h"

namespace ui {

class SwitchStateButton : public engine::ComponentT<SwitchStateButton, SwitchButton> {
public:
    engine::Handle<engine::RectTransform> activeState;
    engine::Handle<engine::RectTransform> inactiveState;

    void Switch(bool isActive) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

}  // namespace ui
