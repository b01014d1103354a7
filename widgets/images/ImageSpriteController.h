#pragma once
// Holds the sprite of a UI image and reports every change of it, also to none and also to the same
// sprite again. Without an image set in the scene it drives the one on its own object (adding one).

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace widgets {

class ImageSpriteController final : public engine::ComponentT<ImageSpriteController> {
public:
    ImageSpriteController() = default;
    // A copy drives the copy's image; its listeners stay with the original.
    ImageSpriteController(const ImageSpriteController& other)
        : engine::ComponentT<ImageSpriteController>(other), Image(other.Image) {}

    engine::Handle<engine::Image> Image;
    engine::Event<const std::shared_ptr<engine::Sprite>&> SpriteChanged;

    std::shared_ptr<engine::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // The image, found or added on first use.
    engine::Handle<engine::Image> TargetImage();

    void Awake() override { TargetImage(); }
    void RemapReferences(const engine::ReferenceRemap& remap) override;
};

}  // namespace widgets
