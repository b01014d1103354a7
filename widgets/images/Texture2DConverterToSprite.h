#pragma once
// Wraps a whole texture in a sprite: centre pivot, 100 pixels per unit (native ad images).

#include <memory>

#include "engine/assets/Sprite.h"

namespace widgets {

class Texture2DConverterToSprite {
public:
    Texture2DConverterToSprite() = delete;
    // ArgumentError for no texture.
    static std::shared_ptr<engine::Sprite> Convert(std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace widgets
