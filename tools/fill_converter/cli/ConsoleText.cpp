/*
 * Walks the text byte by byte and replaces control characters with visible escapes, so that a
 * message stays on one line.
 */
#include "tools/fill_converter/cli/ConsoleText.h"

#include <cstdio>

namespace fill_converter {

std::string ConsoleText::OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative and be escaped as controls.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        }
    }
    return line;
}

}  // namespace fill_converter
