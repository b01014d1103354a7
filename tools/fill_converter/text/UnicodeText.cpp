/*
 * Trims, lower-cases, splits and parses UTF-8 text, using ICU where Unicode rules matter and plain
 * byte loops elsewhere. Trim walks whole code points from both ends through the helpers below, and
 * ParseInt32 starts with Trim. The functions share no state and return new values.
 */
#include "tools/fill_converter/text/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>

#include "engine/core/Utf8.h"

namespace fill_converter {
namespace {

// The code point that starts at `i` and its length; invalid bytes count as one non-space unit.
std::pair<std::uint32_t, std::size_t> CodePointAt(std::string_view s, std::size_t i) {
    std::size_t next = i;
    const char32_t c = engine::Utf8::Next(s, next).value_or(engine::Utf8::kReplacement);
    return {c, next - i};
}

// The start of the code point that ends just before `end`.
std::size_t PreviousStart(std::string_view s, std::size_t end) {
    // Steps back over continuation bytes (10xxxxxx), looking at no more than four bytes, the
    // longest UTF-8 sequence. A no-break space, C2 A0, is thus found at C2. `end` must be above
    // zero.
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && end - i < 4) --i;
    return i;
}

bool IsSpace(std::uint32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

}  // namespace

std::string UnicodeText::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto [c, length] = CodePointAt(text, begin);
        if (!IsSpace(c)) break;
        begin += length;
    }
    std::size_t end = text.size();
    // Stops at `begin`, so text made only of white space ends up empty instead of being scanned
    // past its start.
    while (end > begin) {
        const std::size_t start = PreviousStart(text, end);
        if (!IsSpace(CodePointAt(text, start).first)) break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string UnicodeText::ToLower(std::string_view text) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string out;
    // Pure ASCII needs no conversion to UTF-16 and back, so it is lowered in place.
    if (ascii) {
        out.assign(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    // The root locale keeps the result independent of the system language; Turkish rules, for one,
    // would lower "I" to a dotless letter.
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

std::vector<std::string> UnicodeText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // There is always one piece more than there are separators, so empty text gives one empty
    // piece. After a final separator `start` equals the size, which substr accepts and answers
    // with an empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<int> UnicodeText::ParseInt32(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A sign alone is refused here, and a second sign, as in "+-5", fails the digit test that
    // follows.
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing, however long the text
        // is. The bound is one above the largest int so that "-2147483648" gets through; the range
        // test after the sign is applied then refuses a positive 2147483648.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace fill_converter
