#pragma once
// The glyphs of one face (font, pixel size, style), each rasterised once in white and packed into one
// texture that the renderer uploads once (and again when glyphs were added or the GPU lost it). Text is
// drawn as one tinted quad a glyph, placed by our own pen walk (advances and kerning from the face's
// metrics), so that measuring and drawing agree on every backend. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Texture2D.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlyphAtlas {
public:
    // Where a glyph's ink lies in the atlas and relative to the pen.
    struct Glyph {
        int atlasX = 0;  // the ink box in the atlas, rows counted from the top
        int atlasY = 0;
        int width = 0;  // 0 for glyphs without ink (spaces)
        int height = 0;
        int left = 0;  // the ink box's left edge from the pen position
        int top = 0;   // its top edge below the line's ascent
        int advance = 0;
    };

    explicit GlyphAtlas(TTF_Font* face);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of a code point, rasterised on first use.
    const Glyph& Get(char32_t codepoint);
    // The pen's advance over UTF-8 text: the sum of advances and kerning (what Place walks).
    int Measure(std::string_view utf8);
    // Calls place(glyph, penX) for each code point of UTF-8 text, penX from the text's start.
    template <typename Place>
    void Walk(std::string_view utf8, Place&& place);

    // The atlas picture: white ink, coverage in alpha. Grows taller when it is full.
    const Texture2D& texture() const { return _texture; }
    int ascent() const { return _ascent; }

private:
    char32_t NextCodepoint(std::string_view utf8, std::size_t& at) const;
    int Kerning(char32_t previous, char32_t codepoint) const;
    Glyph Rasterize(char32_t codepoint);
    // A free place for a block of the size, growing the atlas when needed; false when it is full.
    bool Reserve(int width, int height, int& x, int& y);

    TTF_Font* _face;
    int _ascent;
    Texture2D _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _shelfX = 0;  // the free place on the current shelf
    int _shelfY = 0;
    int _shelfHeight = 0;
};

template <typename Place>
void GlyphAtlas::Walk(std::string_view utf8, Place&& place) {
    int pen = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t codepoint = NextCodepoint(utf8, at);
        if (previous) pen += Kerning(previous, codepoint);
        const Glyph& glyph = Get(codepoint);
        place(glyph, pen);
        pen += glyph.advance;
        previous = codepoint;
    }
}

}  // namespace engine
