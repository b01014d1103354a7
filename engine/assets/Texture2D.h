#pragma once
// A picture in memory: straight-alpha pixels that code can read and write, and that the renderer
// uploads when they change (Apply). Pixel (0, 0) is the bottom-left one, as in world space.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/DecodeBudget.h"
#include "engine/assets/GpuTextureSlot.h"
#include "engine/scene/Math.h"

namespace engine {

class Texture2D {
public:
    // A new texture of the size, every pixel transparent black.
    Texture2D(int width, int height);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Decodes PNG, JPEG, GIF, BMP, WEBP or SVG bytes; throws IOError with the decoder's reason on bad
    // data, and before decoding when the declared size is past the budget (a raster picture) or not
    // declared at all. An SVG is rasterized at its own size times svgScale, smaller when the budget
    // asks. A picture larger than the budget's cover side is scaled down after decoding.
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> bytes, float svgScale = 1.f,
                                                const DecodeBudget& budget = {});
    // Reads and decodes a file; FileNotFound when it is missing.
    static std::shared_ptr<Texture2D> FromFile(const std::filesystem::path& path, float svgScale = 1.f,
                                               const DecodeBudget& budget = {});
    // Wraps pixels in SDL's ARGB8888 layout, rows top-down (what the decoders and the text
    // rasterizer produce).
    static std::shared_ptr<Texture2D> FromTopDownArgb(int width, int height,
                                                      std::vector<std::uint32_t> pixels);

    int width() const { return _width; }
    int height() const { return _height; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Fills every pixel with the colour.
    void Fill(Color color);
    // Copies a block of ARGB8888 pixels (rows top-down, `width` a row) to the block whose top-left
    // pixel is (x, yTop) counted from the top; the block must lie inside. Apply shows it.
    void WriteTopDownArgb(int x, int yTop, int width, int height, const std::uint32_t* pixels);
    // Adds transparent rows below the picture; rows counted from the top keep their place. The
    // renderer makes its copy anew at the new size (after drawing what it queued with the old one).
    void AddRowsBelow(int rows);
    // Makes the changes since the last Apply visible to the renderer.
    void Apply() { ++_version; }

    // A deep copy with its own pixels (a CPU copy of the texture).
    std::shared_ptr<Texture2D> Clone() const;
    // A copy resampled to the size with a box/bilinear filter (for pictures shown much smaller).
    std::shared_ptr<Texture2D> Resampled(int width, int height) const;

    // Rows top-down, ARGB8888 (0xAARRGGBB), straight alpha.
    const std::vector<std::uint32_t>& TopDownArgb() const { return _pixels; }
    std::uint64_t version() const { return _version; }
    GpuTextureSlot& gpu() const { return _gpu; }

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
    std::uint64_t _version = 1;
    mutable GpuTextureSlot _gpu;
};

// Packs a colour into 0xAARRGGBB.
std::uint32_t PackArgb(Color color);
Color UnpackArgb(std::uint32_t argb);

}  // namespace engine
