/*
 * Turns marked-up text into positioned pieces on lines. Build parses the text into spans, cuts
 * these into tokens, measures them and places them left to right with wrapping; a second pass sets
 * the vertical metrics and a third the alignment, which needs the widest line first. Pieces refer
 * to spans by index, so the parsed text has to stay with the lines: the link queries go through
 * it. Alignment is kept as an offset per line and is not part of a piece's x.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0.f;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        default:
            return 1.f;
    }
}

float VerticalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0.f;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        default:
            return 1.f;
    }
}

// The leading one bits give the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is 0xE, so 3. A
// continuation byte such as 0x82 matches no pattern and counts as 1, so a loop stepping by the
// result moves forward.
int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;
}

namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::string text;
    int span;
    float width = 0.f;
    bool gluedToPrevious = false;  // a word that continues the previous word (style change inside it)
};

// Walks the spans one by one, so a token never crosses a style change. A word with plain "ab" and
// bold "cd" gives two tokens, the second marked as glued.
std::vector<Token> Tokenize(const ParsedText& parsed) {
    std::vector<Token> tokens;
    for (int s = 0; s < static_cast<int>(parsed.spans.size()); ++s) {
        const std::string& text = parsed.spans[s].text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                tokens.push_back({TokenKind::Newline, {}, s});
                ++i;
                continue;
            }
            // A carriage return gives no token, so "\r\n" makes one line break, not two.
            if (c == '\r') {
                ++i;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            std::size_t j = i;
            while (j < text.size() && text[j] != '\n' && text[j] != '\r' &&
                   ((text[j] == ' ' || text[j] == '\t') == space))
                ++j;
            Token token{space ? TokenKind::Space : TokenKind::Word, text.substr(i, j - i), s};
            // A tab is measured and drawn as a single space; there are no tab stops.
            if (space) std::replace(token.text.begin(), token.text.end(), '\t', ' ');
            // Only a span's first token can be glued: later words in the same span already have a
            // separator before them.
            token.gluedToPrevious =
                !space && !tokens.empty() && tokens.back().kind == TokenKind::Word && i == 0;
            tokens.push_back(std::move(token));
            i = j;
        }
    }
    return tokens;
}

}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextLayoutSettings& settings) {
    TextLayout layout;
    layout._parsed = RichText::Parse(text, settings.richText, settings.style, settings.color,
                                     settings.pixelSize, settings.sizeScale);
    const auto& spans = layout._parsed.spans;
    // The font must be set even for empty text, because an empty line takes its height from it.
    const Font& font = *settings.font;
    auto measure = [&](int span, const std::string& s) {
        return static_cast<float>(font.MeasureWidth(spans[span].pixelSize, spans[span].style, s));
    };

    std::vector<Token> tokens = Tokenize(layout._parsed);
    for (auto& token : tokens)
        if (token.kind != TokenKind::Newline) token.width = measure(token.span, token.text);

    const bool wrap = settings.wrapWidth > 0.f;
    // Starting with one line gives empty text the height of a line, at width 0.
    std::vector<TextLine> lines(1);
    float x = 0.f;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0.f;
    };
    // Spaces alone do not count as content: breaking before a word that follows only spaces would
    // leave a blank line above it.
    auto lineHasWord = [&] {
        for (const auto& p : lines.back().pieces)
            if (!p.space) return true;
        return false;
    };
    auto place = [&](const std::string& s, int span, float w, bool space) {
        lines.back().pieces.push_back({s, span, x, w, space});
        x += w;
    };

    for (std::size_t t = 0; t < tokens.size();) {
        const Token& token = tokens[t];
        if (token.kind == TokenKind::Newline) {
            newLine();
            ++t;
            continue;
        }
        if (token.kind == TokenKind::Space) {
            // Spaces are placed even beyond the wrap width; they do not start a new line
            // themselves.
            place(token.text, token.span, token.width, true);
            ++t;
            continue;
        }
        // A group of glued word tokens breaks as one word.
        std::size_t end = t + 1;
        float groupWidth = token.width;
        while (end < tokens.size() && tokens[end].kind == TokenKind::Word && tokens[end].gluedToPrevious)
            groupWidth += tokens[end++].width;
        // With wrapWidth 100, x at 70 and a group of 20 + 15, the sum 105 is too wide, so both
        // parts move down together.
        if (wrap && x + groupWidth > settings.wrapWidth && lineHasWord()) newLine();
        for (std::size_t g = t; g < end; ++g) {
            const Token& word = tokens[g];
            // Checked again for each word, since a group wider than a whole line still has to be
            // split somewhere.
            if (!wrap || x + word.width <= settings.wrapWidth) {
                place(word.text, word.span, word.width, false);
                continue;
            }
            // Too long for a line of its own: break between characters.
            std::string part;
            for (std::size_t i = 0; i < word.text.size();) {
                // Limited to the bytes left, in case the word ends in the middle of a sequence.
                const int n = std::min<int>(Utf8SequenceLength(static_cast<unsigned char>(word.text[i])),
                                            static_cast<int>(word.text.size() - i));
                std::string candidate = part + word.text.substr(i, n);
                // A break needs a non-empty part, so a character wider than the wrap width is
                // still placed and the loop goes on. With wrapWidth 30 and characters 12 wide,
                // "abcde" becomes "ab", "cd" and "e", as a third character would reach 36.
                if (!part.empty() && x + measure(word.span, candidate) > settings.wrapWidth) {
                    place(part, word.span, measure(word.span, part), false);
                    newLine();
                    part = word.text.substr(i, n);
                } else {
                    part = std::move(candidate);
                }
                i += n;
            }
            // The rest stays on the current line, and the next token continues after it.
            if (!part.empty()) place(part, word.span, measure(word.span, part), false);
        }
        t = end;
    }

    // Line metrics: the tallest face on the line decides its height.
    const FontMetrics base = font.Metrics(settings.pixelSize, settings.style);
    float top = 0.f;
    float maxWidth = 0.f;
    for (auto& line : lines) {
        int ascent = 0, descent = 0, skip = 0;
        for (const auto& piece : line.pieces) {
            const auto m = font.Metrics(spans[piece.span].pixelSize, spans[piece.span].style);
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
            skip = std::max(skip, m.lineSkip);
        }
        // A line without pieces has no face of its own, so the base style gives it its height.
        if (line.pieces.empty()) {
            ascent = base.ascent;
            descent = base.descent;
            skip = base.lineSkip;
        }
        // This finds the right edge of the last word: trailing spaces drop out, while leading and
        // inner ones count through the piece's x.
        line.width = 0.f;
        for (const auto& piece : line.pieces)
            if (!piece.space) line.width = std::max(line.width, piece.x + piece.width);
        line.top = top;
        line.baseline = top + static_cast<float>(ascent);
        // Ascent 12, descent 4, line skip 15 and spacing 1.5 give max(15, 16) * 1.5 = 24. The
        // baseline uses the ascent alone, so extra spacing falls below the text.
        line.height =
            std::max(static_cast<float>(skip), static_cast<float>(ascent + descent)) * settings.lineSpacing;
        top += line.height;
        maxWidth = std::max(maxWidth, line.width);
    }
    // Alignment is relative to the widest line, not to wrapWidth: with maxWidth 100, a line of 60
    // moves by 20 when centred and by 40 when right-aligned.
    for (auto& line : lines) line.offsetX = (maxWidth - line.width) * HorizontalFactor(settings.alignment);
    layout._lines = std::move(lines);
    layout._width = maxWidth;
    layout._height = top;
    return layout;
}

void TextLayout::TruncateToHeight(float maxHeight) {
    // The half pixel of tolerance forgives rounding: at maxHeight 39.6 a line ending at 40 is
    // kept. Counting stops at the first line that does not fit.
    std::size_t keep = 0;
    while (keep < _lines.size() && _lines[keep].top + _lines[keep].height <= maxHeight + 0.5f) ++keep;
    if (keep == _lines.size()) return;
    _lines.resize(keep);
    _width = 0.f;
    for (const auto& line : _lines) _width = std::max(_width, line.width);
    _height = keep == 0 ? 0.f : _lines.back().top + _lines.back().height;
}

// Gives one box per piece, spaces included, so a link of several words or lines yields several
// boxes, each as tall as its line.
std::vector<Rect> TextLayout::LinkBoxes(int link) const {
    std::vector<Rect> boxes;
    for (const auto& line : _lines) {
        for (const auto& piece : line.pieces) {
            if (_parsed.spans[piece.span].link != link) continue;
            boxes.push_back({line.offsetX + piece.x, line.top, piece.width, line.height});
        }
    }
    return boxes;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (const auto& line : _lines) {
        // Top and left edges belong to a box, bottom and right edges do not, so a point on the
        // border of two lines counts for the lower one.
        if (point.y < line.top || point.y >= line.top + line.height) continue;
        for (const auto& piece : line.pieces) {
            const float left = line.offsetX + piece.x;
            if (point.x >= left && point.x < left + piece.width) return _parsed.spans[piece.span].link;
        }
    }
    return -1;
}

}  // namespace engine
