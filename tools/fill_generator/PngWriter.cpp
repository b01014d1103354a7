/*
 * Builds a PNG in memory: Encode filters the rows, deflates them into one zlib stream and places
 * it between the header and end chunks. PutChunk frames each chunk, and PutWord writes its numbers
 * in the big-endian order PNG requires. Mismatched sizes and zlib failures are thrown, so no
 * partial image is returned.
 */
#include "tools/fill_generator/PngWriter.h"

#include <zlib.h>

#include "engine/core/Errors.h"

namespace fill_generator {
namespace {

void PutWord(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& body) {
    PutWord(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, hence the joined string.
    const std::string typed = std::string(type, 4) + body;
    out += typed;
    PutWord(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& pixels, int zlibLevel) {
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || pixels.size() != stride * static_cast<std::size_t>(height))
        throw engine::ArgumentError("PNG pixels do not match the size");
    // Each row with the "sub" filter, which turns runs of one colour into zeros.
    std::string raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.data() + stride * static_cast<std::size_t>(y);
        raw += '\1';
        // The first pixel has no left neighbour and stays as it is. Differences wrap modulo 256,
        // as PNG expects: 4 after 250 is stored as 10.
        for (std::size_t i = 0; i < stride; ++i)
            raw += static_cast<char>(i < 3 ? row[i] : static_cast<std::uint8_t>(row[i] - row[i - 3]));
    }
    // compress2 needs room for the worst case; it then sets size to the bytes really used, and the
    // resize drops the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), zlibLevel) != Z_OK)
        throw engine::InvalidOperation("zlib could not compress the image");
    packed.resize(size);

    std::string header;
    PutWord(header, static_cast<std::uint32_t>(width));
    PutWord(header, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the literal holds zero bytes, which would end a plain
    // C string.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace fill_generator
