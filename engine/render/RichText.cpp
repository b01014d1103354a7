/*
 * Scans markup from left to right and turns it into styled spans, a plain string and a list of
 * link ids. Parse holds the current style and a stack for each nestable attribute: an opening tag
 * saves the old value and sets a new one, a closing tag restores it, and text is emitted in
 * whatever style is current. A tag that is unknown, has a bad value or closes nothing stays in the
 * output as ordinary characters. StripTags runs the same scan and keeps just the plain text, while
 * Escape rewrites text so that the scan gives it back unchanged.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Takes six or eight hex digits after '#', bare or in double quotes. Without the last pair alpha
// stays 255, so #FF8000 gives 255, 128, 0, 255.
std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        unsigned value = 0;
        auto [ptr, ec] = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, value, 16);
        // from_chars stops at the first character that is no hex digit and still reports success,
        // so the end pointer is checked too: "1G" parses as 1 but ends one character early.
        if (ec != std::errc() || ptr != v.data() + 3 + i * 2) return std::nullopt;
        bytes[i] = value;
    }
    return Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The whole value must be a number from 1 to 1000. "12px" fails on the end pointer, a number too
// big for int fails on the error code, and a quoted number fails on its first character.
std::optional<int> ParseSize(std::string_view v) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr != v.data() + v.size() || value <= 0 || value > 1000) return std::nullopt;
    return value;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

ParsedText RichText::Parse(const std::string& text, bool rich, FontStyle baseStyle, Color baseColor,
                           int basePixelSize, float sizeScale) {
    ParsedText out;
    struct {
        FontStyle style;
        Color color;
        int size;
        int link;
    } current{baseStyle, baseColor, basePixelSize, -1};
    // Separate stacks let tags of different kinds overlap: in <b><i>x</b>y</i> the y is still
    // italic, because closing bold touches the bold stack alone.
    std::vector<char> boldStack, italicStack;
    std::vector<Color> colorStack;
    std::vector<int> sizeStack;
    bool inLink = false;

    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        out.plain.append(piece);
        // Neighbours with equal style, colour, size and link share one span, so "a<b></b>c" gives
        // a single span "ac".
        if (!out.spans.empty()) {
            auto& last = out.spans.back();
            if (last.style == current.style && last.color == current.color &&
                last.pixelSize == current.size && last.link == current.link) {
                last.text.append(piece);
                return;
            }
        }
        out.spans.push_back({std::string(piece), current.style, current.color, current.size, current.link});
    };

    std::size_t i = 0;
    std::size_t literalStart = 0;
    while (rich && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const auto close = text.find('>', i);
        // With no '>' left, no later '<' can be closed either, so the rest is literal and the emit
        // after the loop adds it.
        if (close == std::string::npos) break;
        const std::string_view tag(text.data() + i + 1, close - i - 1);
        // The text before a tag keeps the style before it (spans of one style merge again).
        emit(std::string_view(text).substr(literalStart, i - literalStart));
        // Literal text now starts at the '<' itself: if the tag is not handled, its characters go
        // out with the next emit.
        literalStart = i;
        bool handled = true;
        if (tag == "lt") {
            emit("<");
        } else if (tag == "b") {
            boldStack.push_back(current.style.bold);
            current.style.bold = true;
        } else if (tag == "/b" && !boldStack.empty()) {
            current.style.bold = boldStack.back();
            boldStack.pop_back();
        } else if (tag == "i") {
            italicStack.push_back(current.style.italic);
            current.style.italic = true;
        } else if (tag == "/i" && !italicStack.empty()) {
            current.style.italic = italicStack.back();
            italicStack.pop_back();
        } else if (tag.starts_with("color=")) {
            if (auto c = ParseHexColor(tag.substr(6))) {
                colorStack.push_back(current.color);
                current.color = *c;
            } else {
                handled = false;
            }
        } else if (tag == "/color" && !colorStack.empty()) {
            current.color = colorStack.back();
            colorStack.pop_back();
        } else if (tag.starts_with("size=")) {
            if (auto s = ParseSize(tag.substr(5))) {
                sizeStack.push_back(current.size);
                // Rounds to whole pixels but not below 1, so a small size under a small scale
                // still has a height: 3 * 0.1 rounds to 0 and becomes 1. The base size is used as
                // passed, without the scale.
                current.size = std::max(1, static_cast<int>(std::lround(*s * sizeScale)));
            } else {
                handled = false;
            }
        } else if (tag == "/size" && !sizeStack.empty()) {
            current.size = sizeStack.back();
            sizeStack.pop_back();
        } else if (tag.starts_with("link=") && !inLink) {
            // An id is appended for each opened link, even a repeated one, so two links with the
            // same id keep different indices. Links do not nest: a second opening inside a link
            // stays literal.
            out.linkIds.emplace_back(Unquote(tag.substr(5)));
            current.link = static_cast<int>(out.linkIds.size()) - 1;
            inLink = true;
        } else if (tag == "/link" && inLink) {
            current.link = -1;
            inLink = false;
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
            literalStart = i;
        } else {
            // Steps over the '<' alone, not the whole candidate, because a real tag may begin
            // inside it. In "a < b <b>c" the first candidate is " b <b"; the scan then goes on and
            // finds <b>.
            ++i;
        }
    }
    // With rich text off the loop is skipped and this emits the whole string as one span. An empty
    // string gives no spans.
    emit(std::string_view(text).substr(literalStart));
    return out;
}

std::string RichText::StripTags(const std::string& text) {
    return Parse(text, true, {}, {}, 1).plain;
}

std::string RichText::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A tag can start only with '<', so '>' needs no change: "<b>" becomes "<lt>b>", which
        // parses back to "<b>". Parsed with rich text off, the <lt> would show as typed.
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
