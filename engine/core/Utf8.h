#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 codec: text changes form at the Java bridge, in saved files, in the font's glyph walk and in the
// converter's input, and each of those must agree on what counts as malformed.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Refuse: encoded surrogates are malformed (strict UTF-8). Keep: they pass as code points, so text made of
    // arbitrary UTF-16 units (lone surrogates included) survives a round trip.
    enum class Surrogates { Refuse, Keep };

    // The code point starting at `at`, advancing `at` past it. A malformed sequence (a stray or truncated byte,
    // an overlong form, a value past U+10FFFF, a refused surrogate) gives nothing and advances `at` past its
    // longest part that could have begun a character (at least one byte).
    static std::optional<char32_t> Next(std::string_view text, std::size_t& at,
                                        Surrogates surrogates = Surrogates::Refuse);

    static void Append(std::string& out, char32_t codePoint);

    // Where the first malformed sequence starts, or npos when the whole text is well formed.
    static std::size_t FindInvalid(std::string_view text, Surrogates surrogates = Surrogates::Refuse);

    // Malformed input becomes U+FFFD (under Refuse also a lone surrogate on the way back).
    static std::u16string ToUtf16(std::string_view text, Surrogates surrogates = Surrogates::Refuse);
    static std::string FromUtf16(std::u16string_view units, Surrogates surrogates = Surrogates::Refuse);
};

}  // namespace engine
