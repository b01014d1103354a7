#pragma once
// Where a caret may stand in UTF-8 text, by Unicode's rules (ICU's break iterators): between
// graphemes (a letter with its combining accents, an emoji sequence, a CR LF pair), and at word
// starts and ends for the Ctrl jumps. Positions are byte offsets into the text.

#include <cstddef>
#include <string_view>

namespace engine {

class TextBoundaries {
public:
    // The grapheme boundary after / before pos (the text's end / 0 at the ends).
    static std::size_t NextGrapheme(std::string_view text, std::size_t pos);
    static std::size_t PreviousGrapheme(std::string_view text, std::size_t pos);
    // The end of the word at or after pos / the start of the word before pos; spaces and punctuation
    // between words are passed over.
    static std::size_t NextWordEnd(std::string_view text, std::size_t pos);
    static std::size_t PreviousWordStart(std::string_view text, std::size_t pos);
    static std::size_t GraphemeCount(std::string_view text);
    // The byte length of the first `graphemes` graphemes.
    static std::size_t PrefixOfGraphemes(std::string_view text, std::size_t graphemes);
    // The byte offset of a code point index (SDL counts IME cursors in code points).
    static std::size_t OffsetOfCodePoint(std::string_view text, int codePoints);
};

}  // namespace engine
