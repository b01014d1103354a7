/*
 * Copies text byte by byte, escaping control characters and ending cut text with a note of its
 * full size; the two public methods differ only in the keepLines flag.
 */
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {
namespace {

std::string Escaped(std::string_view text, std::size_t limit, bool keepLines) {
    std::size_t kept = text.size();
    if (kept > limit) {
        // With a limit of 200 and a three-byte character starting at byte 199, the cut backs up
        // from 200 to 199 and drops that character whole.
        kept = limit;
        while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;  // mid-character
    }
    std::string out;
    out.reserve(kept + 16);
    for (std::size_t i = 0; i < kept; ++i) {
        // Unsigned, so UTF-8 bytes from 0x80 up cannot turn negative and pass for control
        // characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 || c == 0x7F) && !(keepLines && (c == '\n' || c == '\t'))) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (kept < text.size()) out += "… (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace

std::string PrintableText::Of(std::string_view text, std::size_t limit) {
    return Escaped(text, limit, false);
}

std::string PrintableText::KeepingLines(std::string_view text, std::size_t limit) {
    return Escaped(text, limit, true);
}

}  // namespace engine
