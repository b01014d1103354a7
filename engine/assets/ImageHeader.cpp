/*
 * Finds a picture's format and declared size from its raw bytes without decoding a pixel. Read
 * tests the signatures of the binary formats first and takes the size from fixed offsets, or from
 * a walk over the segments for a JPEG; when no signature matches, it searches the bytes as text
 * for an svg element. Data that is cut short or malformed gives a size of 0 by 0 under the format
 * already recognised. The byte readers do no bounds checks, so the span's length has to be
 * compared before they are called.
 */
#include "engine/assets/ImageHeader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Needs four bytes from at. Each byte is widened before its shift, so a top byte of 0x80 or more
// never lands in the sign bit of an int.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}
std::uint32_t BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} << 8 | b[at + 1];
}
std::uint32_t LittleEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at + 1]} << 8 | b[at];
}
std::uint32_t LittleEndian24(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at + 2]} << 16 | LittleEndian16(b, at);
}
// Signed because a BMP height may be negative; WebpSize casts the result back to unsigned for its
// bit fields.
std::int32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(LittleEndian24(b, at) | std::uint32_t{b[at + 3]} << 24);
}

// Data that is too short counts as no match, so a match also proves that the compared bytes exist.
// A literal passed as magic ends at its first zero byte.
bool StartsWith(std::span<const std::uint8_t> b, std::string_view magic, std::size_t at = 0) {
    if (b.size() < at + magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (b[at + i] != static_cast<std::uint8_t>(magic[i])) return false;
    return true;
}

// The size in the first start-of-frame segment; a stream whose scan starts before one has none.
std::pair<double, double> JpegSize(std::span<const std::uint8_t> b) {
    // Skips the FF D8 start marker, which Read has already matched.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return {0, 0};
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, so the second FF is tried as the start of the marker: in FF FF
            // C0 the next round sees FF C0.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian16(b, at + 2);
        // C4, C8 and CC lie inside the range of frame markers but are not frame headers, so their
        // contents must not be read as a size.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After the marker and the length come one byte of precision, the height at +5 and the
            // width at +7, so nine bytes must be there. The height comes first in the stream, the
            // width first in the result.
            if (at + 9 > b.size()) return {0, 0};
            return {static_cast<double>(BigEndian16(b, at + 7)), static_cast<double>(BigEndian16(b, at + 5))};
        }
        // 0xDA starts the scan, whose compressed data cannot be walked by segment lengths. A
        // length below 2 does not even cover its own field.
        if (marker == 0xDA || length < 2) return {0, 0};
        // The length counts its own two bytes but not the marker: FF E0 00 10 has length 16, so
        // the next segment starts 18 bytes on.
        at += 2 + length;
    }
    return {0, 0};
}

// The tag of the first chunk, at byte 12 after the RIFF header, tells which of three layouts holds
// the size.
std::pair<double, double> WebpSize(std::span<const std::uint8_t> b) {
    if (StartsWith(b, "VP8 ", 12) && b.size() >= 30)
        return {static_cast<double>(LittleEndian16(b, 26) & 0x3FFF),
                static_cast<double>(LittleEndian16(b, 28) & 0x3FFF)};
    if (StartsWith(b, "VP8L", 12) && b.size() >= 25) {
        // Two 14-bit fields follow each other from the lowest bit, width first, each holding the
        // size minus one: 99 and 49 mean 100 x 50.
        const std::uint32_t bits = static_cast<std::uint32_t>(LittleEndian32(b, 21));
        return {static_cast<double>((bits & 0x3FFF) + 1), static_cast<double>(((bits >> 14) & 0x3FFF) + 1)};
    }
    // The extended header also stores each side minus one, here in 24 bits.
    if (StartsWith(b, "VP8X", 12) && b.size() >= 30)
        return {static_cast<double>(LittleEndian24(b, 24) + 1),
                static_cast<double>(LittleEndian24(b, 27) + 1)};
    return {0, 0};
}

// An SVG length in CSS pixels at 96 dots per inch, as the rasterizer resolves it; none for a
// percentage (it depends on a viewport the file does not have) or anything that is not a length.
std::optional<double> SvgLength(std::string_view text) {
    // from_chars does not skip leading white space itself.
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    double value = 0;
    // Parsing stops where the number ends, so end points at the unit: "12.5mm" leaves "mm", and
    // "1em" leaves "em" because an e without digits is no exponent.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the finite test. Zero and negative lengths
    // count as none, which lets SvgSize fall back to the viewBox.
    if (error != std::errc{} || !std::isfinite(value) || value <= 0) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() &&
           (unit.back() == ' ' || unit.back() == '\t' || unit.back() == '\n' || unit.back() == '\r'))
        unit.remove_suffix(1);
    // Pixels per unit, with 96 to the inch: 72pt gives 72 * 96 / 72 = 96. Font-relative units
    // assume a 16-pixel font. Unit names are matched in lower case only.
    double perUnit = 0;
    if (unit.empty() || unit == "px")
        perUnit = 1;
    else if (unit == "pt")
        perUnit = 96.0 / 72.0;
    else if (unit == "pc")
        perUnit = 96.0 / 6.0;
    else if (unit == "mm")
        perUnit = 96.0 / 25.4;
    else if (unit == "cm")
        perUnit = 96.0 / 2.54;
    else if (unit == "in")
        perUnit = 96.0;
    else if (unit == "em")
        perUnit = 16.0;
    else if (unit == "ex")
        perUnit = 16.0 * 0.52;
    else
        return std::nullopt;
    return value * perUnit;
}

// The value of an attribute in the svg start tag (quoted with ' or "), or none.
std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name) {
    // A hit counts only with white space before it and an equals sign after it, so a search for
    // "width" passes over "stroke-width" and goes on.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsName = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                           tag[at - 1] == '\r');
        std::size_t after = at + name.size();
        while (after < tag.size() && (tag[after] == ' ' || tag[after] == '\t' || tag[after] == '\n')) ++after;
        if (!startsName || after >= tag.size() || tag[after] != '=') continue;
        ++after;
        while (after < tag.size() && (tag[after] == ' ' || tag[after] == '\t' || tag[after] == '\n')) ++after;
        if (after >= tag.size() || (tag[after] != '"' && tag[after] != '\'')) return std::nullopt;
        // Only the quote character that opened the value closes it, so the other kind may occur
        // inside. The result is a view into tag and lives no longer than its text.
        const std::size_t close = tag.find(tag[after], after + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(after + 1, close - after - 1);
    }
    return std::nullopt;
}

// The svg element's start tag (its attributes), or none when the text holds no svg element.
std::optional<std::string_view> SvgStartTag(std::string_view text) {
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        if (after < text.size() && text[after] != ' ' && text[after] != '\t' && text[after] != '\n' &&
            text[after] != '\r' && text[after] != '>' && text[after] != '/')
            continue;  // <svgfoo
        // Without a closing bracket the rest of the text serves as the tag.
        const std::size_t end = text.find('>', after);
        return text.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after);
    }
    return std::nullopt;
}

// width and height in their units, else the viewBox's; what the rasterizer takes as the picture's size.
std::pair<double, double> SvgSize(std::string_view tag) {
    double viewWidth = 0, viewHeight = 0;
    if (auto box = SvgAttribute(tag, "viewBox")) {
        // Works on a copy because commas become spaces, so that "0,0,24,12" parses like "0 0 24
        // 12".
        std::string text(*box);
        for (char& c : text)
            if (c == ',') c = ' ';
        double numbers[4] = {};
        const char* at = text.c_str();
        const char* end = at + text.size();
        int count = 0;
        for (; count < 4; ++count) {
            while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
            const auto [next, error] = std::from_chars(at, end, numbers[count]);
            if (error != std::errc{}) break;
            at = next;
        }
        // The box reads min-x, min-y, width, height, so the last two numbers matter: "0 0 24 12"
        // gives 24 x 12. With fewer than four numbers the box is ignored.
        if (count == 4 && std::isfinite(numbers[2]) && std::isfinite(numbers[3]) && numbers[2] > 0 &&
            numbers[3] > 0) {
            viewWidth = numbers[2];
            viewHeight = numbers[3];
        }
    }
    const auto width = SvgAttribute(tag, "width");
    const auto height = SvgAttribute(tag, "height");
    const std::optional<double> w = width ? SvgLength(*width) : std::nullopt;
    const std::optional<double> h = height ? SvgLength(*height) : std::nullopt;
    // Each side falls back on its own: width="48" without a height, in a viewBox of 24 x 24, gives
    // 48 x 24.
    return {w.value_or(viewWidth), h.value_or(viewHeight)};
}

}  // namespace

ImageHeader ImageHeader::Read(std::span<const std::uint8_t> b) {
    if (StartsWith(b, "\x89PNG\r\n\x1A\n")) {
        // The IHDR chunk must come first: 8 signature bytes and a 4-byte length put its name at
        // 12, the width at 16 and the height at 20.
        if (b.size() < 24 || !StartsWith(b, "IHDR", 12)) return {Format::Png, 0, 0};
        return {Format::Png, static_cast<double>(BigEndian32(b, 16)),
                static_cast<double>(BigEndian32(b, 20))};
    }
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        const auto [w, h] = JpegSize(b);
        return {Format::Jpeg, w, h};
    }
    if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) {
        if (b.size() < 10) return {Format::Gif, 0, 0};
        return {Format::Gif, static_cast<double>(LittleEndian16(b, 6)),
                static_cast<double>(LittleEndian16(b, 8))};
    }
    if (StartsWith(b, "BM")) {
        if (b.size() < 26) return {Format::Bmp, 0, 0};
        // The header's own length, at byte 14, picks the layout: 12 means the old core header with
        // 16-bit sides, other lengths are read with 32-bit sides.
        if (LittleEndian32(b, 14) == 12)
            return {Format::Bmp, static_cast<double>(LittleEndian16(b, 18)),
                    static_cast<double>(LittleEndian16(b, 20))};
        // A negative height marks rows stored from the top down. Converting to double before fabs
        // keeps the most negative 32-bit value from overflowing.
        return {Format::Bmp, std::fabs(static_cast<double>(LittleEndian32(b, 18))),
                std::fabs(static_cast<double>(LittleEndian32(b, 22)))};
    }
    if (StartsWith(b, "RIFF") && StartsWith(b, "WEBP", 8)) {
        const auto [w, h] = WebpSize(b);
        return {Format::Webp, w, h};
    }
    // Text: an svg element anywhere in it, as the rasterizer would find one.
    const std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
    if (auto tag = SvgStartTag(text)) {
        const auto [w, h] = SvgSize(*tag);
        return {Format::Svg, w, h};
    }
    return {Format::Unknown, 0, 0};
}

// Texture2D::FromBytes hands this name to IMG_LoadTyped_RW, so the spelling must be one SDL_image
// knows. The strings are literals and need no freeing.
const char* ImageHeader::TypeName() const {
    switch (_format) {
        case Format::Png:
            return "PNG";
        case Format::Jpeg:
            return "JPG";
        case Format::Gif:
            return "GIF";
        case Format::Bmp:
            return "BMP";
        case Format::Webp:
            return "WEBP";
        case Format::Svg:
            return "SVG";
        case Format::Unknown:
            break;
    }
    return "";
}

}  // namespace engine
