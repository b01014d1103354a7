#pragma once
// Scales a root canvas to the screen: constant pixel size, or scaled with the screen size against a
// reference resolution, matching width or height by a factor (0 width, 1 height), expanding or
// shrinking.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Field.h"

namespace engine {

class CanvasScaler final : public ComponentT<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    Vec2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 r) { _reference = r; }
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { _matchMode = m; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = Clamp01(m); }
    // Used in constant pixel size mode.
    float scaleFactor() const { return _constantScale; }
    void SetScaleFactor(float s) { _constantScale = s > 0.f ? s : 1.f; }

    // Scales for the screen's safe area instead of the whole screen: the reference then fits inside
    // the part no cut-out or system bar covers.
    bool fitSafeArea() const { return _fitSafeArea; }
    void SetFitSafeArea(bool value) { _fitSafeArea = value; }

    // For a screen of that size (and, with fitSafeArea, the safe area engine::Screen reports).
    float ComputeScaleFactor(Vec2 screen) const;

private:
    Value<ScaleMode> _scaleMode{this, "uiScaleMode", ScaleMode::ScaleWithScreenSize};
    Value<Vec2> _reference{this, "referenceResolution", {1080.f, 1920.f}};
    Value<ScreenMatchMode> _matchMode{this, "screenMatchMode", ScreenMatchMode::MatchWidthOrHeight};
    Value<float> _match{this, "matchWidthOrHeight", 0.f};
    Value<float> _constantScale{this, "scaleFactor", 1.f};
    Value<bool> _fitSafeArea{this, "fitSafeArea", false};
};

}  // namespace engine
