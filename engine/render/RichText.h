#pragma once
// The rich-text subset: <b>, <i>, <color=#RRGGBB[AA]>, <size=N>, <link="id">…</link>, and <lt> for a
// literal "<". Text that is not a well-formed tag of the subset (or any text, with rich text off) is
// shown literally.

#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/scene/Math.h"

namespace engine {

// A stretch of text in one style.
struct TextSpan {
    std::string text;
    FontStyle style;
    Color color;
    int pixelSize = 0;
    int link = -1;  // index into the parsed link ids, -1 outside links
};

struct ParsedText {
    std::vector<TextSpan> spans;
    std::vector<std::string> linkIds;
    // The text without markup.
    std::string plain;
};

class RichText {
public:
    // Parses markup over the base style; sizes in <size=N> are in the same units as basePixelSize
    // and are multiplied by sizeScale (the screen density).
    static ParsedText Parse(const std::string& text, bool rich, FontStyle baseStyle, Color baseColor,
                            int basePixelSize, float sizeScale = 1.f);
    // The text with the subset's tags removed.
    static std::string StripTags(const std::string& text);
    // Text that rich text shows exactly as given: what a user typed, or a value put into a
    // composed label, is never taken as markup.
    static std::string Escape(const std::string& text);
};

}  // namespace engine
