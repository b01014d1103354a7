#pragma once
// What an image's bytes declare about themselves, read from the header alone: the format and the
// size in pixels. Decoding is decided on this before any pixel memory is taken, so a small file that
// declares a huge picture costs nothing.

#include <cstdint>
#include <span>

namespace engine {

class ImageHeader {
public:
    enum class Format { Unknown, Png, Jpeg, Gif, Bmp, Webp, Svg };

    static ImageHeader Read(std::span<const std::uint8_t> bytes);

    Format format() const { return _format; }
    // The declared size (an SVG's in CSS pixels, possibly fractional); 0 when the header gives none.
    double width() const { return _width; }
    double height() const { return _height; }
    bool HasSize() const { return _width > 0 && _height > 0; }
    // The decoder's type name (IMG_LoadTyped_RW); empty for Unknown.
    const char* TypeName() const;

private:
    ImageHeader(Format format, double width, double height)
        : _format(format), _width(width), _height(height) {}

    Format _format;
    double _width;
    double _height;
};

}  // namespace engine
