#pragma once
// The selected item's button shows the active sprite and cannot be pressed; the others show the
// inactive sprite.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/sound/SwitchButton.h"

namespace ui {

class SwitchSpriteButton : public engine::ComponentT<SwitchSpriteButton, SwitchButton> {
public:
    std::shared_ptr<engine::Sprite> inactiveSprite;
    std::shared_ptr<engine::Sprite> activeSprite;
    engine::Handle<engine::Image> image;

    void Switch(bool isActive) override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

}  // namespace ui
