/*
 * Decodes and encodes UTF-8 one code point at a time and builds the UTF-16 conversions on those
 * two steps. Next alone judges whether bytes are well formed, so FindInvalid and ToUtf16 cannot
 * disagree. It moves the caller's index forward on success and on failure, which is what makes
 * their loops end.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::optional<char32_t> Utf8::Next(std::string_view text, std::size_t& at, Surrogates surrogates) {
    // Read without a bounds check, so the caller must keep `at` below text.size().
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The lead byte decides the length and the range of the second byte; the ranges leave out overlong
    // forms, values past U+10FFFF and (when refused) surrogates, so a malformed sequence is cut where the
    // first byte that cannot belong to it stands: one U+FFFD per maximal ill-formed part.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms of values below 0x80, so they drop to the last
    // branch with stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED && surrogates == Surrogates::Refuse) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ++at;
        return std::nullopt;
    }
    // Keeps the lead's payload bits: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
    // four. E2 82 AC starts as 2 and grows to 0x82, then 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const std::size_t i = at + k;
        // Past the end the byte counts as 0, which no range accepts, so a truncated sequence fails
        // below.
        const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed, as it may start a character: after
            // E2 82 41 the next call begins at 41.
            at = i;
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

void Utf8::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t Utf8::FindInvalid(std::string_view text, Surrogates surrogates) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!Next(text, at, surrogates)) return start;
    }
    return std::string::npos;
}

std::u16string Utf8::ToUtf16(std::string_view text, Surrogates surrogates) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, and four give two.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = Next(text, at, surrogates).value_or(kReplacement);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its top bits 0x3D give D83D and its low ten bits
            // 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view units, Surrogates surrogates) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // The inner ++i consumes the low unit, so the pair yields one code point.
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (IsSurrogate(unit) && surrogates == Surrogates::Refuse) {
            Append(out, kReplacement);
        } else {
            Append(out, unit);
        }
    }
    return out;
}

}  // namespace engine
