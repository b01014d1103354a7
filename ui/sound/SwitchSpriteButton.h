#pragma once
#include "engine/scene/Field.h"
// The selected item's button shows the active sprite and cannot be pressed; the others show the
// inactive sprite.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/sound/SwitchButton.h"

namespace ui {

class SwitchSpriteButton : public engine::ComponentT<SwitchSpriteButton, SwitchButton> {
public:
    engine::Asset<engine::Sprite> inactiveSprite{this, "inactiveSprite"};
    engine::Asset<engine::Sprite> activeSprite{this, "activeSprite"};
    engine::Ref<engine::Image> image{this, "image"};

    void Switch(bool isActive) override;
};

}  // namespace ui
