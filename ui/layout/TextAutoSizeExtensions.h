#pragma once
// Fits a text rectangle's height to its text.

#include <string>

namespace engine {
class Text;
}

namespace ui {

class TextAutoSizeExtensions {
public:
    // Sets the rectangle's height (keeping its anchors) to the preferred height of the text at the
    // rectangle's current width; a text that sizes its font itself (best fit) is left alone.
    static void ReboundRectTransformHeightFitText(engine::Text& toRebound, const std::string& text);
    // The same for the component's current text.
    static void ReboundRectTransformHeightFitText(engine::Text& toRebound);
};

}  // namespace ui
