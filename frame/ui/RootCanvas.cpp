/*
 * Answers layout questions about the interface root: where screens are parented, which scale
 * applies and which screen area an element covers. A missing safe-area parent throws, while a
 * missing scaler gives the neutral factor 1.
 */
#include "frame/ui/RootCanvas.h"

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

float RootCanvas::GetScaleFactor() const {
    return canvasScaler ? canvasScaler->ComputeScaleFactor(engine::Screen::size()) : 1.f;
}

engine::Rect RootCanvas::GetScreenSpaceBounds(const engine::RectTransform& rectTransform) const {
    const auto corners = rectTransform.GetWorldCorners();
    const engine::Vec2 bottomLeft =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera.TryGet(), corners[0]);
    const engine::Vec2 topRight =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera.TryGet(), corners[2]);
    // Corners 0 and 2 are opposite: screen points (10, 20) and (110, 70) give x 10, y 20, width
    // 100 and height 50.
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

}  // namespace frame
