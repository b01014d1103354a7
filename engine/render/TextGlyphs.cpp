/*
 * Flattens a text layout into a list of glyph rectangles and draws them from the font's atlases.
 * The constructor does the placing once, in whole block pixels with y down; drawing then turns
 * each quad into a texture region and a world rectangle with y up. Quads keep a pointer to their
 * atlas and look up its texture when drawn.
 */
#include "engine/render/TextGlyphs.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

TextGlyphs::TextGlyphs(const TextLayout& layout, const Font& font) {
    const auto& spans = layout.parsed().spans;
    for (const auto& line : layout.lines()) {
        // One rounded baseline for the line keeps pieces of different sizes on the same pixel row.
        const int baseline = static_cast<int>(std::lround(line.baseline));
        for (const auto& piece : line.pieces) {
            if (piece.space || piece.text.empty()) continue;
            const TextSpan& span = spans[piece.span];
            GlyphAtlas& atlas = font.Atlas(span.pixelSize, span.style);
            const int start = static_cast<int>(std::lround(line.offsetX + piece.x));
            const int top = baseline - atlas.ascent();
            atlas.Walk(piece.text, [&](const GlyphAtlas::Glyph& glyph, int pen) {
                // Glyphs without ink need no quad; the pen positions come from the walk, so later
                // glyphs are not shifted.
                if (glyph.width <= 0 || glyph.height <= 0) return;
                _quads.push_back({&atlas, glyph.atlasX, glyph.atlasY, start + pen + glyph.left, top + glyph.top,
                                  glyph.width, glyph.height, span.color});
            });
        }
    }
}

// With an atlas 256 high, a glyph at row 10 and 20 high starts at 256 - 10 - 20 = 226 from the
// bottom.
Rect TextGlyphs::Source(const Quad& q) {
    // Texture regions count from the bottom; the atlas may have grown taller since the glyph was placed.
    const int atlasHeight = q.atlas->texture().height();
    return {static_cast<float>(q.atlasX), static_cast<float>(atlasHeight - q.atlasY - q.height),
            static_cast<float>(q.width), static_cast<float>(q.height)};
}

Color TextGlyphs::Tinted(const Quad& q, Color tint) {
    return q.color * tint;
}

void TextGlyphs::Draw(Renderer& renderer, Vec2 topLeft, Color tint) const {
    for (const Quad& q : _quads) {
        const float w = static_cast<float>(q.width), h = static_cast<float>(q.height);
        // y is the bottom edge: a block top at 100 with a glyph 5 down and 12 high gives 100 - 5 -
        // 12 = 83.
        const Rect dest{topLeft.x + static_cast<float>(q.x), topLeft.y - static_cast<float>(q.y) - h, w, h};
        renderer.DrawTexture(q.atlas->texture(), Source(q), dest, Tinted(q, tint));
    }
}

void TextGlyphs::DrawQuad(Renderer& renderer, const Quad& q, const std::array<Vec2, 4>& corners, Color tint) {
    renderer.DrawTextureQuad(q.atlas->texture(), Source(q), corners, Tinted(q, tint));
}

}  // namespace engine
