/*
 * Creates sprites as checked regions of a shared texture. The other factories go through Create,
 * so its checks hold for whole-texture sprites and clones too, and nothing is allocated until they
 * pass.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/Errors.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) throw ArgumentError("A sprite needs a texture.");
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > texture->width() ||
        rect.yMax() > texture->height())
        throw ArgumentError("The sprite's rectangle lies outside its texture.");
    if (pixelsPerUnit <= 0) throw ArgumentError("Pixels per unit must be positive.");
    // Borders may meet but not overlap: 6 left and 4 right fit a width of 10, leaving no middle to
    // stretch.
    if (border.left + border.right > rect.width || border.bottom + border.top > rect.height)
        throw ArgumentError("The sprite's borders are larger than the sprite.");
    // The constructor is private, which rules out make_shared.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    if (!texture) throw ArgumentError("A sprite needs a texture.");
    // Measured before the call below moves the texture away.
    const Rect whole{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Clone() const {
    // The texture is copied as well, so changes to the clone's pixels do not show in this sprite.
    return Create(_texture->Clone(), _rect, _pivot, _pixelsPerUnit, _border);
}

}  // namespace engine
