#pragma once
// Draws a text layout into a texture of the block's size (straight alpha, colours baked in).

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextRasterizer {
public:
    // Null for a block without visible pixels (empty text).
    static std::shared_ptr<Texture2D> Rasterize(const TextLayout& layout, const Font& font);
};

}  // namespace engine
