/*
 * Composites a finished layout into one pixel buffer and makes a texture of it. SDL_ttf renders
 * each piece that is not a space; the glyphs are converted to 32-bit ARGB, placed by the line's
 * offset and baseline, clipped to the buffer and blended over what is there. If one piece fails to
 * render or convert, it is left out and the others are still drawn.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {

// Straight-alpha "over" of one pixel.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src, float alphaScale) {
    const float sa = static_cast<float>(src >> 24) / 255.f * alphaScale;
    // Leaving here also keeps oa above 0, which the division below needs.
    if (sa <= 0.f) return dst;
    const float da = static_cast<float>(dst >> 24) / 255.f;
    const float oa = sa + da * (1.f - sa);
    // Colours are weighted by their alpha, then divided by the resulting alpha to stay straight.
    // White at sa 0.5 over opaque black gives oa 1 and 127.5, rounded to 128.
    auto channel = [&](int shift) {
        const float s = static_cast<float>((src >> shift) & 0xff);
        const float d = static_cast<float>((dst >> shift) & 0xff);
        return static_cast<std::uint32_t>(std::lround((s * sa + d * da * (1.f - sa)) / oa)) & 0xff;
    };
    return static_cast<std::uint32_t>(std::lround(oa * 255.f)) << 24 | channel(16) << 16 | channel(8) << 8 |
           channel(0);
}

}  // namespace

std::shared_ptr<Texture2D> TextRasterizer::Rasterize(const TextLayout& layout, const Font& font) {
    const int width = static_cast<int>(std::ceil(layout.width()));
    const int height = static_cast<int>(std::ceil(layout.height()));
    if (width <= 0 || height <= 0) return nullptr;
    // Italic glyphs lean past their advance; leave them room on the right.
    const int slack = static_cast<int>(std::ceil(layout.height() * 0.1f)) + 1;
    const int texWidth = width + slack;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(texWidth) * height, 0u);
    const auto& spans = layout.parsed().spans;
    for (const auto& line : layout.lines()) {
        for (const auto& piece : line.pieces) {
            if (piece.space || piece.text.empty()) continue;
            const TextSpan& span = spans[piece.span];
            TTF_Font* face = font.Face(span.pixelSize, span.style);
            // Rendered at alpha 255 because Over applies the span's alpha; using it here as well
            // would count it twice.
            const SDL_Color color{static_cast<Uint8>(std::lround(Clamp01(span.color.r) * 255.f)),
                                  static_cast<Uint8>(std::lround(Clamp01(span.color.g) * 255.f)),
                                  static_cast<Uint8>(std::lround(Clamp01(span.color.b) * 255.f)), 255};
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, piece.text.c_str(), color);
            if (!rendered) continue;
            // This format puts alpha in the top byte of each 32-bit pixel, where Over reads it.
            SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (!glyphs) continue;
            const int ox = static_cast<int>(std::lround(line.offsetX + piece.x));
            // The surface starts one ascent above the baseline, so faces of different sizes stand
            // on the same line: baseline 20 and ascent 12 give 8.
            const int oy = static_cast<int>(std::lround(line.baseline)) - TTF_FontAscent(face);
            SDL_LockSurface(glyphs);
            for (int y = 0; y < glyphs->h; ++y) {
                const int ty = oy + y;
                if (ty < 0 || ty >= height) continue;
                // Rows are pitch bytes apart, which can be more than w * 4, so the step is made in
                // bytes before the cast.
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(glyphs->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * glyphs->pitch);
                for (int x = 0; x < glyphs->w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= texWidth) continue;
                    auto& dst = pixels[static_cast<std::size_t>(ty) * texWidth + tx];
                    dst = Over(dst, row[x], span.color.a);
                }
            }
            SDL_UnlockSurface(glyphs);
            SDL_FreeSurface(glyphs);
        }
    }
    return Texture2D::FromTopDownArgb(texWidth, height, std::move(pixels));
}

}  // namespace engine
