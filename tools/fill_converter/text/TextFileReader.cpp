/*
 * Turns the bytes of a text file into UTF-8 or throws an error that names the file. ReadAllText
 * makes sure the path is a file, reads its bytes and passes them to Decode, which chooses a
 * decoder by the leading byte-order mark. The UTF-16 and UTF-32 decoders rebuild code points and
 * append them as UTF-8, while unmarked bytes are validated and returned unchanged.
 */
#include "tools/fill_converter/text/TextFileReader.h"

#include <cstdint>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Utf8.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter {
namespace {

[[noreturn]] void ThrowBadText(const std::string& origin, const std::string& encoding) {
    throw engine::ArgumentError("Файл " + origin + " повреждён: это не текст в кодировке " + encoding);
}

// `start` is the offset just past the mark. An odd number of bytes after it can't be whole 16-bit
// units and is refused, which also lets `unit` read i + 1 without a bounds check.
std::string FromUtf16(const std::string& bytes, std::size_t start, bool bigEndian,
                      const std::string& origin) {
    if ((bytes.size() - start) % 2 != 0) ThrowBadText(origin, "UTF-16");
    std::string out;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = start; i < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The second half of a pair occupies bytes i + 2 and i + 3, so both must exist.
            if (i + 3 >= bytes.size()) ThrowBadText(origin, "UTF-16");
            const std::uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) ThrowBadText(origin, "UTF-16");
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of `i` then skips the second half, which would otherwise be
            // refused as a lone one.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            ThrowBadText(origin, "UTF-16");
        }
        engine::Utf8::Append(out, c);
    }
    return out;
}

std::string FromUtf32(const std::string& bytes, bool bigEndian, const std::string& origin) {
    // The caller has already matched the four-byte mark, so the size is at least 4 and the
    // unsigned subtraction can't wrap.
    if ((bytes.size() - 4) % 4 != 0) ThrowBadText(origin, "UTF-32");
    std::string out;
    for (std::size_t i = 4; i < bytes.size(); i += 4) {
        std::uint32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            // Bytes are taken from the most significant down, which means backwards (3 - k) for
            // little-endian input.
            const auto byte =
                static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : 3 - k)]);
            c = (c << 8) | byte;
        }
        // Surrogates are not characters in UTF-32, and nothing lies above 0x10FFFF.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ThrowBadText(origin, "UTF-32");
        engine::Utf8::Append(out, c);
    }
    return out;
}

bool StartsWith(const std::string& bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < prefix.size()) return false;
    std::size_t i = 0;
    for (unsigned char c : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != c) return false;
    return true;
}

}  // namespace

std::size_t TextFileReader::FindInvalidUtf8(const std::string& text) {
    return engine::Utf8::FindInvalid(text);
}

std::string TextFileReader::Decode(const std::string& bytes, const std::string& origin) {
    // The rest goes through Decode again, so a UTF-8 mark does not spare the text from validation.
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return Decode(bytes.substr(3), origin);
    // Must come before the UTF-16 test, because FF FE 00 00 also begins with the UTF-16 mark FF FE
    // and would be decoded as UTF-16.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(bytes, false, origin);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(bytes, true, origin);
    if (StartsWith(bytes, {0xFF, 0xFE})) return FromUtf16(bytes, 2, false, origin);
    if (StartsWith(bytes, {0xFE, 0xFF})) return FromUtf16(bytes, 2, true, origin);
    const std::size_t bad = FindInvalidUtf8(bytes);
    if (bad != std::string::npos)
        throw engine::ArgumentError("Файл " + origin + " не в кодировке UTF-8 (неверный байт на позиции " +
                                    std::to_string(bad) + "); сохраните его в UTF-8");
    return bytes;
}

std::string TextFileReader::ReadAllText(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overloads keep std::filesystem from throwing its own exceptions. An existing
    // path that is not a regular file, such as a folder, gives IOError; otherwise it is
    // FileNotFound.
    if (!std::filesystem::is_regular_file(file, error)) {
        if (std::filesystem::exists(file, error))
            throw engine::IOError("Не удалось прочитать " + file.string() + ": это не файл");
        throw engine::FileNotFound("Не найден файл " + file.string());
    }
    return Decode(FileOperations::ReadAllBytes(file), file.string());
}

}  // namespace fill_converter
