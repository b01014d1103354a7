/*
 * Duplicates a sprite by rebuilding its texture from pixels and reusing its geometry.
 */
#include "widgets/images/SpriteCloner.h"

#include "engine/core/Errors.h"

namespace widgets {

std::shared_ptr<engine::Sprite> SpriteCloner::Clone(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture()) throw engine::ArgumentError("There is no sprite to copy.");
    const engine::Texture2D& source = *sprite->texture();
    // Reading the pixels out and creating a new texture is what separates the copy from the
    // source's lifetime.
    auto texture = engine::Texture2D::FromTopDownArgb(source.width(), source.height(), source.TopDownArgb());
    return engine::Sprite::Create(std::move(texture), sprite->rect(), sprite->pivot(), sprite->pixelsPerUnit(),
                                  sprite->border());
}

}  // namespace widgets
