#pragma once
#include "engine/scene/Field.h"
// The selected item's button shows its active state object, the others their inactive one.

#include "engine/scene/RectTransform.h"
#include "ui/sound/SwitchButton.h"

namespace ui {

class SwitchStateButton : public engine::ComponentT<SwitchStateButton, SwitchButton> {
public:
    engine::Ref<engine::RectTransform> activeState{this, "activeState"};
    engine::Ref<engine::RectTransform> inactiveState{this, "inactiveState"};

    void Switch(bool isActive) override;
};

}  // namespace ui
