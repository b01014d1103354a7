#pragma once
// A region of a texture drawn by images: its rectangle in texture pixels (origin bottom-left), the
// pivot, the pixels per unit (100 units = 100 pixels at density 1), and the 9-slice borders.

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/scene/Math.h"

namespace engine {

// Borders in texture pixels, as a 9-slice image keeps them unstretched.
struct SpriteBorder {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
    bool IsZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.f;

    // The rectangle must lie inside the texture; throws ArgumentError otherwise.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vec2 pivot = Vec2::Half(),
                                          float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          SpriteBorder border = {});
    // A sprite over the whole texture, centre pivot, 100 pixels per unit.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    Vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& border() const { return _border; }
    // Size in units (pixels / pixels per unit × 100).
    Vec2 size() const {
        return {_rect.width * 100.f / _pixelsPerUnit, _rect.height * 100.f / _pixelsPerUnit};
    }

    // A copy with its own copy of the texture.
    std::shared_ptr<Sprite> Clone() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vec2 _pivot = Vec2::Half();
    float _pixelsPerUnit = kDefaultPixelsPerUnit;
    SpriteBorder _border;
};

}  // namespace engine
