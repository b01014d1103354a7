#pragma once
// A text layout as glyph quads from the font's atlases: placed once when the layout changes, drawn each
// frame as one tinted quad a glyph through the renderer, the same way on every backend.

#include <array>
#include <vector>

#include "engine/assets/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;

class TextGlyphs {
public:
    struct Quad {
        GlyphAtlas* atlas;
        int atlasX;  // the ink in the atlas, rows from the top
        int atlasY;
        int x;  // the ink's top-left in block pixels (y down)
        int y;
        int width;
        int height;
        Color color;
    };

    TextGlyphs() = default;
    // The font (and so its atlases) must outlive the glyphs.
    TextGlyphs(const TextLayout& layout, const Font& font);

    const std::vector<Quad>& quads() const { return _quads; }
    bool empty() const { return _quads.empty(); }

    // Draws with the block's top-left corner at a world point, one block pixel a world pixel.
    void Draw(Renderer& renderer, Vec2 topLeft, Color tint) const;
    // Draws into any placement: `toWorld` maps block pixels (y down) to world points.
    template <typename ToWorld>
    void DrawMapped(Renderer& renderer, ToWorld&& toWorld, Color tint) const;

private:
    static Rect Source(const Quad& quad);
    static Color Tinted(const Quad& quad, Color tint);
    static void DrawQuad(Renderer& renderer, const Quad& quad, const std::array<Vec2, 4>& corners, Color tint);

    std::vector<Quad> _quads;
};

template <typename ToWorld>
void TextGlyphs::DrawMapped(Renderer& renderer, ToWorld&& toWorld, Color tint) const {
    for (const Quad& q : _quads) {
        const float x0 = static_cast<float>(q.x), x1 = static_cast<float>(q.x + q.width);
        const float y0 = static_cast<float>(q.y), y1 = static_cast<float>(q.y + q.height);
        DrawQuad(renderer, q, {toWorld(Vec2{x0, y1}), toWorld(Vec2{x0, y0}), toWorld(Vec2{x1, y0}), toWorld(Vec2{x1, y1})},
                 tint);
    }
}

}  // namespace engine
