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

    float ComputeScaleFactor(Vec2 screen) const;

private:
    Value<ScaleMode> _scaleMode{this, "uiScaleMode", ScaleMode::ScaleWithScreenSize};
    Value<Vec2> _reference{this, "referenceResolution", {1080.f, 1920.f}};
    Value<ScreenMatchMode> _matchMode{this, "screenMatchMode", ScreenMatchMode::MatchWidthOrHeight};
    Value<float> _match{this, "matchWidthOrHeight", 0.f};
    Value<float> _constantScale{this, "scaleFactor", 1.f};
};

}  // namespace engine
