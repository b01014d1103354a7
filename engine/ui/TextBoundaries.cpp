/*
 * Finds caret stops in UTF-8 text with ICU, so that editing doesn't split a character the reader
 * sees as one. A short-lived Breaks object wraps the text for each call, and the functions step it
 * forwards or backwards until the wanted boundary. Positions going in and out are byte offsets. If
 * ICU can't supply an iterator, steps go by code point.
 */
#include "engine/ui/TextBoundaries.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace engine {
namespace {

enum class BreakKind { Grapheme, Word };

// A break iterator over the UTF-8 bytes themselves, so its positions are byte offsets.
class Breaks {
public:
    // Keeps a view and not a copy, so the text must outlive the object.
    Breaks(std::string_view text, BreakKind kind) : _text(text) {
        UErrorCode status = U_ZERO_ERROR;
        _utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        const icu::Locale& root = icu::Locale::getRoot();
        _iterator.reset(kind == BreakKind::Grapheme
                            ? icu::BreakIterator::createCharacterInstance(root, status)
                            : icu::BreakIterator::createWordInstance(root, status));
        if (U_SUCCESS(status) && _iterator) _iterator->setText(_utext, status);
        // ICU calls do nothing once status holds an error, so one test at the end covers all the
        // steps. An empty iterator is the signal for the code point fallback.
        if (U_FAILURE(status)) _iterator.reset();
    }
    ~Breaks() { utext_close(_utext); }
    // Copying is barred because both copies would close the same UText.
    Breaks(const Breaks&) = delete;
    Breaks& operator=(const Breaks&) = delete;

    // Without ICU data the caret still moves by whole code points.
    std::size_t Following(std::size_t pos) {
        if (pos >= _text.size()) return _text.size();
        if (!_iterator) return CodePointAfter(pos);
        // Gives the first boundary after pos, not pos itself, so loops built on this move forward
        // with each step.
        const int32_t next = _iterator->following(static_cast<int32_t>(pos));
        return next == icu::BreakIterator::DONE ? _text.size() : static_cast<std::size_t>(next);
    }
    std::size_t Preceding(std::size_t pos) {
        if (pos == 0) return 0;
        if (pos > _text.size()) pos = _text.size();
        if (!_iterator) return CodePointBefore(pos);
        const int32_t previous = _iterator->preceding(static_cast<int32_t>(pos));
        return previous == icu::BreakIterator::DONE ? 0 : static_cast<std::size_t>(previous);
    }
    // Whether the piece that ends at the iterator's current boundary is a word (letters or numbers).
    bool CurrentIsWord() const { return _iterator && _iterator->getRuleStatus() != UBRK_WORD_NONE; }
    std::size_t CodePointAfter(std::size_t pos) const {
        int32_t i = static_cast<int32_t>(pos);
        U8_FWD_1(reinterpret_cast<const uint8_t*>(_text.data()), i, static_cast<int32_t>(_text.size()));
        return static_cast<std::size_t>(i);
    }
    std::size_t CodePointBefore(std::size_t pos) const {
        int32_t i = static_cast<int32_t>(pos);
        U8_BACK_1(reinterpret_cast<const uint8_t*>(_text.data()), 0, i);
        return static_cast<std::size_t>(i);
    }

private:
    std::string_view _text;
    UText* _utext = nullptr;
    std::unique_ptr<icu::BreakIterator> _iterator;
};

}  // namespace

std::size_t TextBoundaries::NextGrapheme(std::string_view text, std::size_t pos) {
    return Breaks(text, BreakKind::Grapheme).Following(pos);
}

std::size_t TextBoundaries::PreviousGrapheme(std::string_view text, std::size_t pos) {
    return Breaks(text, BreakKind::Grapheme).Preceding(pos);
}

std::size_t TextBoundaries::NextWordEnd(std::string_view text, std::size_t pos) {
    Breaks breaks(text, BreakKind::Word);
    while (pos < text.size()) {
        // Spaces and punctuation are pieces too and are passed over: in "one two" from 3, the step
        // to 4 is a space and the step to 7 ends a word, so 7 is returned.
        pos = breaks.Following(pos);
        if (breaks.CurrentIsWord()) break;
    }
    return pos;
}

std::size_t TextBoundaries::PreviousWordStart(std::string_view text, std::size_t pos) {
    Breaks breaks(text, BreakKind::Word);
    while (pos > 0) {
        // In "one two" from 4, the first piece back is the space at 3, which is no word; the next
        // starts at 0 and is "one", so 0 is returned.
        const std::size_t start = breaks.Preceding(pos);
        // The rule status belongs to the piece that ends at a boundary: look at [start, pos).
        breaks.Following(start);
        const bool word = breaks.CurrentIsWord();
        pos = start;
        if (word) break;
    }
    return pos;
}

std::size_t TextBoundaries::GraphemeCount(std::string_view text) {
    // One iterator serves the whole loop; calling NextGrapheme instead would open a new one for
    // each step. An "e" followed by a combining accent counts as 1.
    Breaks breaks(text, BreakKind::Grapheme);
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = breaks.Following(pos)) ++count;
    return count;
}

std::size_t TextBoundaries::PrefixOfGraphemes(std::string_view text, std::size_t graphemes) {
    Breaks breaks(text, BreakKind::Grapheme);
    std::size_t pos = 0;
    // Text with fewer graphemes gives its full length. For "a", "e" plus a two-byte accent, and
    // "b", two graphemes end at byte 4.
    for (std::size_t i = 0; i < graphemes && pos < text.size(); ++i) pos = breaks.Following(pos);
    return pos;
}

std::size_t TextBoundaries::OffsetOfCodePoint(std::string_view text, int codePoints) {
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    // Needs no iterator, as code points can be read from the bytes. A count of 0 or less gives 0,
    // and one past the end gives the length; for "aéb" with a two-byte "é", 2 gives 3.
    for (int n = 0; n < codePoints && i < length; ++n)
        U8_FWD_1(reinterpret_cast<const uint8_t*>(text.data()), i, length);
    return static_cast<std::size_t>(i);
}

}  // namespace engine
