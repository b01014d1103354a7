/*
 * Finds the root canvas by walking up the parents, and fits a canvas over the screen. FitToScreen
 * takes its factor from an enabled CanvasScaler, or 1 without one, and writes it as the local
 * scale, which scaleFactor later reads back from the root's world matrix.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto c = o->GetComponent<Canvas>()) root = c.Get();
    return root;
}

float Canvas::scaleFactor() const {
    const Affine2 m = rootCanvas()->rectTransform().localToWorld();
    // The length of the (a, b) pair, so a rotated root still gives its scale; a collapsed one
    // reports 1 instead of zero.
    const float s = std::sqrt(m.a * m.a + m.b * m.b);
    return s > 1e-6f ? s : 1.f;
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _constantScale;
    if (screen.x <= 0 || screen.y <= 0 || _reference->x <= 0 || _reference->y <= 0) return 1.f;
    // Only the factor follows the safe area: FitToScreen still sizes the canvas to the whole
    // screen.
    if (_fitSafeArea) {
        const Rect safe = Screen::safeArea();
        if (safe.width > 0.f && safe.height > 0.f && safe.width <= screen.x && safe.height <= screen.y)
            screen = safe.size();
    }
    const float wx = screen.x / _reference->x, wy = screen.y / _reference->y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wx, wy);
        case ScreenMatchMode::Shrink:
            return std::max(wx, wy);
        default: {
            // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match
            // 0.5 give 1.
            const float logW = std::log2(wx), logH = std::log2(wy);
            return std::pow(2.f, Lerp(logW, logH, _match));
        }
    }
}

void Canvas::FitToScreen(float screenWidth, float screenHeight) {
    auto scaler = gameObject().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->isActiveAndEnabled()
                            ? scaler->ComputeScaleFactor({screenWidth, screenHeight})
                            : 1.f;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMin(Vec2::Zero());
    rt.SetAnchorMax(Vec2::Zero());
    rt.SetPivot(Vec2::Zero());
    rt.SetAnchoredPosition(Vec2::Zero());
    rt.SetLocalRotation(0.f);
    // Dividing by the scale cancels it again: 2160 pixels at scale 2 make 1080 units.
    rt.SetSizeDelta({screenWidth / scale, screenHeight / scale});
    rt.SetLocalScale({scale, scale, 1.f});
}

}  // namespace engine
