#pragma once
// Lays text out in pixels: rich-text spans broken into words, wrapped at a width, lines stacked with
// a line spacing and aligned. Coordinates are pixels from the block's top-left corner, y down.
// Built only when text, style or width change; drawing reuses it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/render/RichText.h"
#include "engine/scene/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 centre, 1 right; 0 top, 0.5 middle, 1 bottom (as text reads).
float HorizontalFactor(TextAnchor anchor);
float VerticalFactor(TextAnchor anchor);

struct TextLayoutSettings {
    std::shared_ptr<Font> font;
    int pixelSize = 16;
    FontStyle style{};
    Color color = Color::Black();
    float lineSpacing = 1.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Wrap at this width (pixels); 0 or less lays each paragraph out on one line.
    float wrapWidth = 0.f;
    float sizeScale = 1.f;  // multiplies <size=N>
};

// One word (or part of a too-long word) or a run of spaces, placed on a line.
struct TextPiece {
    std::string text;
    int span = 0;  // index into the parsed spans (its style)
    float x = 0.f;
    float width = 0.f;
    bool space = false;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float top = 0.f;
    float width = 0.f;  // without trailing spaces
    float height = 0.f;
    float baseline = 0.f;  // from the block's top
    float offsetX = 0.f;   // alignment offset inside the block
};

class TextLayout {
public:
    static TextLayout Build(const std::string& text, const TextLayoutSettings& settings);

    const std::vector<TextLine>& lines() const { return _lines; }
    const ParsedText& parsed() const { return _parsed; }
    float width() const { return _width; }
    float height() const { return _height; }
    // Keeps the first lines that fit the height entirely (at least none); the block shrinks to them.
    void TruncateToHeight(float maxHeight);

    // The link under a point (block pixels, y down), or -1.
    int LinkAt(Vec2 point) const;
    // Boxes (block pixels, y down) covering one link's text.
    std::vector<Rect> LinkBoxes(int link) const;

private:
    ParsedText _parsed;
    std::vector<TextLine> _lines;
    float _width = 0.f;
    float _height = 0.f;
};

// Byte length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
int Utf8SequenceLength(unsigned char lead);

}  // namespace engine
