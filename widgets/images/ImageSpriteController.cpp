/*
 * Puts one sprite on a UI image and tells the subscribers, resolving the image lazily.
 */
#include "widgets/images/ImageSpriteController.h"

#include "engine/scene/GameObject.h"

namespace widgets {

engine::Handle<engine::Image> ImageSpriteController::TargetImage() {
    if (!Image && !Image.IsSet() && owner()) Image = gameObject().GetOrAddComponent<engine::Image>();
    return Image;
}

std::shared_ptr<engine::Sprite> ImageSpriteController::Sprite() const {
    if (const engine::Image* image = Image.TryGet()) return image->sprite();
    return nullptr;
}

void ImageSpriteController::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (auto image = TargetImage()) image->SetSprite(sprite);
    // Raised even when no image was found, so listeners can hear of a sprite that Sprite() does
    // not return.
    SpriteChanged.Invoke(sprite);
}

}  // namespace widgets
