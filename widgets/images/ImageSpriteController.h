#pragma once
// Holds the sprite of a UI image and reports every change of it, also to none and also to the same
// sprite again. Without an image set in the scene it drives the one on its own object (adding one).

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace widgets {

class ImageSpriteController final : public engine::ComponentT<ImageSpriteController> {
public:
    // Set in the scene, or the image on the controller's own object.
    engine::Ref<engine::Image> Image{this, "image"};
    engine::Event<const std::shared_ptr<engine::Sprite>&> SpriteChanged;

    std::shared_ptr<engine::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // The image, found or added on first use.
    engine::Handle<engine::Image> TargetImage();

    void Awake() override { TargetImage(); }
};

}  // namespace widgets
