/*
 * Decodes pictures into 32-bit ARGB pixels in main memory, and reads, edits, copies and resamples
 * them. FromFile gathers the bytes for FromBytes, which judges the declared size before a decoder
 * runs, converts the result and passes it through FromTopDownArgb, then shrinks it if the budget
 * asks for that. Pixels are stored without gaps, top row first; GetPixel and SetPixel count y from
 * the bottom, WriteTopDownArgb from the top. The methods that write pixels do not call Apply
 * themselves; GlyphAtlas does so after its writes.
 */
#include "engine/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/SdlLibraries.h"
#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"

namespace engine {

void GpuTextureSlot::Reset() {
    // SDL destroys a renderer's textures along with it, so once the token has expired the pointer
    // dangles and must not be destroyed again. Clearing the fields makes a second call harmless.
    if (texture && !device.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
    texture = nullptr;
    device.reset();
    version = 0;
}

std::uint32_t PackArgb(Color c) {
    // Clamps before scaling, so a channel cannot spill into its neighbour; 0.5 becomes 127.5 and
    // rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.f)); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Color UnpackArgb(std::uint32_t p) {
    return Color::FromRgba8((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff, p >> 24);
}

Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw ArgumentError("A texture needs a size between 1 and 16384 pixels on each side.");
    // Widens before multiplying. Zero is fully transparent black, so a new texture starts out
    // empty.
    _pixels.assign(static_cast<std::size_t>(width) * height, 0u);
}

namespace {

// Lets a unique_ptr free the surface through SDL, also when FromBytes leaves by an exception.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::string SizeText(double width, double height) {
    return std::to_string(std::llround(width)) + " x " + std::to_string(std::llround(height));
}

// How many numbers the text holds (runs of digits, a decimal point inside one counted with it).
std::size_t CountNumbers(std::span<const std::uint8_t> bytes) {
    std::size_t count = 0;
    bool inNumber = false;
    for (const std::uint8_t c : bytes) {
        const bool digit = c >= '0' && c <= '9';
        if (digit && !inNumber) ++count;
        // A point continues a number but never starts one: "12.5 3" counts 2 and ".5" counts 1.
        // Other characters end the run, so "1e5" counts 2.
        inNumber = digit || (inNumber && c == '.');
    }
    return count;
}

// The factor (at most 1) that brings a picture of the size within the cover side.
double CoverScale(double width, double height, const DecodeBudget& budget) {
    if (budget.coverSide <= 0) return 1.0;
    // Taking the larger ratio brings the shorter side down to coverSide and leaves the longer one
    // above it: 2000 x 1000 with a cover side of 500 gives max(0.25, 0.5) = 0.5, so 1000 x 500. A
    // picture is never enlarged.
    return std::min(1.0, std::max(budget.coverSide / width, budget.coverSide / height));
}

// The raster size of an SVG: its declared size times the scale, brought within the budget.
std::pair<int, int> SvgRasterSize(double width, double height, float svgScale, const DecodeBudget& budget) {
    // A scale of zero or less counts as 1.
    double w = width * (svgScale > 0.f ? svgScale : 1.f);
    double h = height * (svgScale > 0.f ? svgScale : 1.f);
    double scale = CoverScale(w, h, budget);
    // The factor applies to both sides, so the area shrinks by its square: four times the allowed
    // pixels gives a factor of 0.5.
    scale = std::min(scale, std::sqrt(static_cast<double>(budget.maxPixels) / (w * h)));
    scale = std::min({scale, DecodeBudget::kMaxSide / w, DecodeBudget::kMaxSide / h});
    const auto side = [&](double v) {
        // Rounds to the nearest pixel and keeps at least 1, so a very thin drawing does not lose a
        // side.
        return static_cast<int>(std::clamp(std::floor(v * scale + 0.5), 1.0, double{DecodeBudget::kMaxSide}));
    };
    return {side(w), side(h)};
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> bytes, float svgScale,
                                                const DecodeBudget& budget) {
    SdlLibraries::EnsureImageAndFonts();
    if (bytes.empty()) throw IOError("Cannot decode an image from no data.");
    if (bytes.size() > DecodeBudget::kMaxBytes)
        throw IOError("Cannot decode image: its " + std::to_string(bytes.size()) + " bytes are more than the " +
                      std::to_string(DecodeBudget::kMaxBytes) + " an image file may have.");
    // Everything is decided on the declared size; the decoders would take the memory first.
    const ImageHeader header = ImageHeader::Read(bytes);
    if (header.format() == ImageHeader::Format::Unknown)
        throw IOError("Cannot decode image: not a PNG, JPEG, GIF, BMP, WEBP or SVG picture.");
    if (!header.HasSize()) throw IOError("Cannot decode image: it declares no size.");
    const bool svg = header.format() == ImageHeader::Format::Svg;
    // The product is taken in double because two 32-bit sides could overflow an integer. An SVG is
    // exempt: its declared size is only a starting point, and SvgRasterSize picks the real one.
    if (!svg && (header.width() * header.height() > static_cast<double>(budget.maxPixels) ||
                 header.width() > DecodeBudget::kMaxSide || header.height() > DecodeBudget::kMaxSide))
        throw IOError("Cannot decode image: it declares " + SizeText(header.width(), header.height()) +
                      " pixels, more than the " + std::to_string(budget.maxPixels) + " a picture may have.");

    // The stream reads the caller's bytes in place, so they must stay alive until decoding is
    // done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw IOError(std::string("Cannot read image data: ") + SDL_GetError());
    SurfacePtr decoded;
    if (svg && CountNumbers(bytes) > DecodeBudget::kMaxSvgNumbers)
        throw IOError("Cannot decode image: the SVG holds more than the " +
                      std::to_string(DecodeBudget::kMaxSvgNumbers) + " numbers a picture may have.");
    if (svg) {
        const auto [w, h] = SvgRasterSize(header.width(), header.height(), svgScale, budget);
        decoded.reset(IMG_LoadSizedSVG_RW(rw, w, h));
    } else {
        // The type is the one the header was read as: the decoder must not find another in the data.
        decoded.reset(IMG_LoadTyped_RW(rw, 0, header.TypeName()));
    }
    // Both loaders leave the stream open, the typed one because of its 0 argument, so it is closed
    // here for either branch.
    SDL_RWclose(rw);
    if (!decoded) throw IOError(std::string("Cannot decode image: ") + IMG_GetError());
    // The decoder may produce another size than the header declared, so the budget is checked
    // again, in 64 bits to keep the product from overflowing.
    if (static_cast<std::int64_t>(decoded->w) * decoded->h > budget.maxPixels)
        throw IOError("Cannot decode image: it decodes to " + SizeText(decoded->w, decoded->h) +
                      " pixels, more than its header declares.");
    // This format has the same layout as PackArgb, alpha in the top byte of each 32-bit value,
    // whatever the byte order of the machine.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw IOError(std::string("Cannot convert image: ") + SDL_GetError());
    // Frees the decoder's surface before the pixel vector is allocated, so three copies of the
    // picture never exist at once.
    decoded.reset();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may include padding at the end of a row, so the row start is
        // computed on a byte pointer and only argb->w pixels are copied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb.get());
    // Kept in locals because the surface is gone after the reset.
    const int width = argb->w, height = argb->h;
    argb.reset();
    auto texture = FromTopDownArgb(width, height, std::move(pixels));
    // The factor falls below 1 only when both sides exceed the cover side: 3000 x 400 with a cover
    // side of 500 is returned as decoded.
    const double cover = CoverScale(width, height, budget);
    if (cover >= 1.0) return texture;
    return texture->Resampled(std::max(1, static_cast<int>(std::lround(width * cover))),
                              std::max(1, static_cast<int>(std::lround(height * cover))));
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::filesystem::path& path, float svgScale,
                                               const DecodeBudget& budget) {
    RwopsPtr rw = PackagedFile::Open(path);
    if (!rw) throw FileNotFound("Image file not found: " + path.string());
    // Read up to one byte past the limit: enough to refuse the file without reading it all.
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(rw.get());
    // SDL reports a negative size when it cannot tell; the vector then simply grows. The cap keeps
    // a large reported size from reserving more than the limit plus one byte.
    if (size > 0) bytes.reserve(std::min(static_cast<std::size_t>(size), DecodeBudget::kMaxBytes + 1));
    std::uint8_t chunk[64 * 1024];
    // Stops after the chunk that takes the total past the limit; FromBytes then refuses the data
    // by its size.
    while (bytes.size() <= DecodeBudget::kMaxBytes) {
        const std::size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    try {
        return FromBytes(bytes, svgScale, budget);
    } catch (const IOError& e) {
        // FromBytes knows only the data, so the file's name is put in front of its message here.
        throw IOError(path.string() + ": " + e.what());
    }
}

void Texture2D::WriteTopDownArgb(int x, int yTop, int width, int height, const std::uint32_t* pixels) {
    // Checked before the first write, so a refused block leaves the texture unchanged. An empty
    // block passes and copies nothing.
    if (x < 0 || yTop < 0 || width < 0 || height < 0 || x + width > _width || yTop + height > _height)
        throw ArgumentError("The block does not fit the texture.");
    // The source rows are packed at width pixels, the target rows at _width: in a texture 1024
    // wide, row 1 of a block at x 10, yTop 2 starts at index 3 * 1024 + 10 = 3082.
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(row) * width, width,
                    _pixels.begin() + static_cast<std::ptrdiff_t>(yTop + row) * _width + x);
}

void Texture2D::AddRowsBelow(int rows) {
    if (rows <= 0) return;
    // With the top row stored first, appending rows moves no existing pixel, so positions counted
    // from the top stay valid. Counted from the bottom, as in GetPixel, each old pixel's y grows
    // by rows.
    _height += rows;
    _pixels.resize(static_cast<std::size_t>(_width) * _height, 0u);
}

std::shared_ptr<Texture2D> Texture2D::FromTopDownArgb(int width, int height,
                                                      std::vector<std::uint32_t> pixels) {
    // The constructor's size check applies here too, and its zeroed buffer supplies the pixel
    // count that the caller's vector must match.
    auto texture = std::make_shared<Texture2D>(width, height);
    if (pixels.size() != texture->_pixels.size()) throw ArgumentError("Pixel count does not match the size.");
    texture->_pixels = std::move(pixels);
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Coordinates outside the texture read the nearest edge pixel, whereas SetPixel ignores them.
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // Turns y from the bottom into a stored row: at height 4, y 0 is row 3 and y 3 is row 0.
    return UnpackArgb(_pixels[static_cast<std::size_t>(_height - 1 - y) * _width + x]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(_height - 1 - y) * _width + x] = PackArgb(color);
}

void Texture2D::Fill(Color color) {
    std::fill(_pixels.begin(), _pixels.end(), PackArgb(color));
}

std::shared_ptr<Texture2D> Texture2D::Clone() const {
    // The vector is passed by value, so the clone gets its own pixels and later edits to either do
    // not reach the other.
    return FromTopDownArgb(_width, _height, _pixels);
}

std::shared_ptr<Texture2D> Texture2D::Resampled(int width, int height) const {
    auto out = std::make_shared<Texture2D>(width, height);
    // Source pixels per target pixel, above 1 when shrinking.
    const float sx = static_cast<float>(_width) / width;
    const float sy = static_cast<float>(_height) / height;
    // Averages the source pixels under each target pixel (premultiplied, so edges keep their colour).
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y * sy);
        // The range runs from the floor to the ceiling, so neighbours may share a source row: 5
        // rows into 2 gives 0 to 2 and 2 to 4. It holds at least one row even when enlarging, so n
        // below is never 0.
        const int y1 = std::max(y0 + 1, std::min(_height, static_cast<int>(std::ceil((y + 1) * sy))));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x * sx);
            const int x1 = std::max(x0 + 1, std::min(_width, static_cast<int>(std::ceil((x + 1) * sx))));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int yy = y0; yy < y1; ++yy) {
                for (int xx = x0; xx < x1; ++xx) {
                    const std::uint32_t p = _pixels[static_cast<std::size_t>(yy) * _width + xx];
                    const double pa = (p >> 24) / 255.0;
                    a += pa;
                    // Weighting by alpha keeps the hidden colour of transparent pixels out of the
                    // average.
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                    ++n;
                }
            }
            std::uint32_t packed = 0;
            // When all covered pixels are transparent there is no colour to recover, and dividing
            // by a would fail; the target stays 0.
            if (a > 0) {
                const auto ch = [](double v) {
                    return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
                };
                // Alpha is averaged over the pixel count, colour over the summed alpha. One opaque
                // red pixel and one transparent black one give a = 1, n = 2: alpha 128 and red
                // still 255, not 128.
                packed = ch(a / n * 255.0) << 24 | ch(r / a) << 16 | ch(g / a) << 8 | ch(b / a);
            }
            out->_pixels[static_cast<std::size_t>(y) * width + x] = packed;
        }
    }
    return out;
}

}  // namespace engine
