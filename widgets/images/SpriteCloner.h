#pragma once
// Copies a sprite together with its texture, so that the copy stays valid when the source's asset is
// released (the language picker keeps flags this way).

#include <memory>

#include "engine/assets/Sprite.h"

namespace widgets {

class SpriteCloner {
public:
    SpriteCloner() = delete;

    // A sprite with the source's rectangle, pivot, pixels per unit and borders on a texture of its
    // own with the same pixels. ArgumentError for no sprite.
    static std::shared_ptr<engine::Sprite> Clone(const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace widgets
