#pragma once
// How much a decoded picture may cost. The limits are applied to the size the image declares, before
// any pixel memory is taken: a raster picture past maxPixels is refused, a vector one is drawn smaller.

#include <cstddef>
#include <cstdint>

namespace engine {

struct DecodeBudget {
    // About 64 MB of pixels: more than any screen shows, less than a phone can spare several times.
    static constexpr std::int64_t kDefaultMaxPixels = std::int64_t{4096} * 4096;
    static constexpr int kMaxSide = 16384;
    // The most bytes an image file may have: a vector picture's drawing time grows with its length.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    // The most numbers (coordinates, sizes) an SVG may hold: its drawing time grows much faster than
    // their count (10,000 line segments took 7 s at 64 x 64 pixels here), and an icon has hundreds.
    static constexpr std::size_t kMaxSvgNumbers = 20000;

    std::int64_t maxPixels = kDefaultMaxPixels;
    // The size the picture is shown at, in screen pixels (0: unknown). A larger picture is scaled down
    // until its shorter side is this many pixels (so it still covers its place, whatever its aspect).
    int coverSide = 0;
};

}  // namespace engine
