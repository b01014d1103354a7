/*
 * Hands the texture over to the engine's whole-texture sprite factory, adding no settings.
 */
#include "widgets/images/Texture2DConverterToSprite.h"

namespace widgets {

std::shared_ptr<engine::Sprite> Texture2DConverterToSprite::Convert(std::shared_ptr<engine::Texture2D> texture) {
    return engine::Sprite::FromTexture(std::move(texture));
}

}  // namespace widgets
