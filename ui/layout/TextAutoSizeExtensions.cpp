/*
 * Measures a text at its rectangle's present width and sets the height to match; the one-argument
 * form passes the component's own text to the other.
 */
#include "ui/layout/TextAutoSizeExtensions.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

void TextAutoSizeExtensions::ReboundRectTransformHeightFitText(engine::Text& toRebound,
                                                               const std::string& text) {
    if (toRebound.resizeTextForBestFit()) return;
    engine::RectTransform& rect = toRebound.rectTransform();
    // The width must be the laid-out one, since line wrapping decides the height. The measured
    // text need not be the one the component shows.
    const float height = toRebound.GetPreferredValues(text, rect.rect().width).y;
    rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

void TextAutoSizeExtensions::ReboundRectTransformHeightFitText(engine::Text& toRebound) {
    ReboundRectTransformHeightFitText(toRebound, toRebound.text());
}

}  // namespace ui
