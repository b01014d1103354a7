/*
 * Answers layout questions for the interface: where screen views are parented, how far the canvas
 * is scaled and where a rectangle lies on screen.
 */
#include "frame/ui/RootCanvas.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace frame {

engine::RectTransform& RootCanvas::SaveZoneParent() const {
    if (!saveZoneParent) throw engine::MissingReference("The root canvas has no safe-area parent.");
    return *saveZoneParent;
}

float RootCanvas::GetScaleFactor() {
    if (_scaleFactor) return *_scaleFactor;
    // Without a scaler, or in another match mode, the factor stays 1.
    float factor = 1.f;
    if (canvasScaler &&
        canvasScaler->screenMatchMode() == engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight) {
        const engine::Vec2 screen = engine::Screen::size();
        const engine::Vec2 reference = canvasScaler->referenceResolution();
        // Blending logarithms treats doubling and halving as equal opposites. A 2000x1000 screen
        // against a 1000x2000 reference gives 1 and -1; a match of 0.5 blends them to 0, so the
        // factor is 1, where averaging the ratios would give 1.25.
        const float logWidth = std::log2(screen.x / reference.x);
        const float logHeight = std::log2(screen.y / reference.y);
        factor = std::pow(2.f, engine::Lerp(logWidth, logHeight, canvasScaler->matchWidthOrHeight()));
    }
    _scaleFactor = factor;
    return factor;
}

engine::Rect RootCanvas::GetScreenSpaceBounds(const engine::RectTransform& rectTransform) const {
    // Two opposite corners describe the rectangle fully only while it is not rotated.
    const auto corners = rectTransform.GetWorldCorners();
    const engine::Vec2 bottomLeft =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera.TryGet(), corners[0]);
    const engine::Vec2 topRight =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera.TryGet(), corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

}  // namespace frame
