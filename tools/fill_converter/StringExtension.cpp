/*
 * Cleans text in one pass after trimming: spaces are counted, not copied, and written out only
 * once something other than a line feed follows. "a  \nb" becomes "a\nb", while "a  b" keeps both
 * spaces.
 */
#include "tools/fill_converter/StringExtension.h"

#include "tools/fill_converter/text/UnicodeText.h"

namespace fill_converter {

std::string StringExtension::RemoveWhiteSpaces(std::string_view sourceText) {
    const std::string trimmed = UnicodeText::Trim(sourceText);
    std::string text;
    text.reserve(trimmed.size());
    std::size_t pendingSpaces = 0;  // spaces held back until we know whether a line end follows
    for (char c : trimmed) {
        // Skipped without resetting the count, so spaces before "\r\n" still count as ending the
        // line.
        if (c == '\r') continue;
        if (c == ' ') {
            ++pendingSpaces;
            continue;
        }
        if (c != '\n') text.append(pendingSpaces, ' ');
        pendingSpaces = 0;
        text += c;
    }
    text.append(pendingSpaces, ' ');
    return text;
}

}  // namespace fill_converter
