#include "engine/assets/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kFirstHeight = 128;
constexpr int kMaxHeight = 8192;  // far more glyphs than an interface shows at one size
constexpr int kPadding = 1;  // keeps filtered neighbours out of a glyph's edge
}  // namespace

GlyphAtlas::GlyphAtlas(TTF_Font* face)
    : _face(face),
      _ascent(TTF_FontAscent(face)),
      _texture(kAtlasWidth, kFirstHeight) {}

char32_t GlyphAtlas::NextCodepoint(std::string_view s, std::size_t& at) const {
    return Utf8::Next(s, at).value_or(Utf8::kReplacement);
}

int GlyphAtlas::Kerning(char32_t previous, char32_t codepoint) const {
    return TTF_GetFontKerningSizeGlyphs32(_face, previous, codepoint);
}

int GlyphAtlas::Measure(std::string_view utf8) {
    int width = 0;
    Walk(utf8, [&](const Glyph& glyph, int pen) { width = pen + glyph.advance; });
    return width;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint) {
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    return _glyphs.emplace(codepoint, Rasterize(codepoint)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterize(char32_t codepoint) {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return glyph;
    // The surface's top row is the line's ascent; its pen starts right of ink that reaches left of it.
    const int penInSurface = std::max(0, -minX);
    SDL_LockSurface(argb);
    auto at = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch)[x];
    };
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (at(x, y) >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        glyph.width = std::min(x1 - x0 + 1, kAtlasWidth - kPadding);
        glyph.height = y1 - y0 + 1;
        glyph.left = x0 - penInSurface;
        glyph.top = y0;
        std::vector<std::uint32_t> ink(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                ink[static_cast<std::size_t>(y) * glyph.width + x] = at(x0 + x, y0 + y);
        if (!Reserve(glyph.width, glyph.height, glyph.atlasX, glyph.atlasY)) {
            glyph.width = glyph.height = 0;  // the atlas is full: the glyph is left out
        } else {
            _texture.WriteTopDownArgb(glyph.atlasX, glyph.atlasY, glyph.width, glyph.height, ink.data());
            _texture.Apply();
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (_shelfX + width + kPadding > kAtlasWidth) {
        _shelfY += _shelfHeight + kPadding;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    const int needed = _shelfY + height + kPadding;
    if (needed > kMaxHeight) return false;
    if (needed > _texture.height()) {
        // Rows keep their place counted from the top, so glyphs placed before stay valid; the texture
        // object stays the same, so quads already queued with it are drawn before the renderer replaces it.
        int grown = _texture.height();
        while (grown < needed) grown *= 2;
        _texture.AddRowsBelow(grown - _texture.height());
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kPadding;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

}  // namespace engine
