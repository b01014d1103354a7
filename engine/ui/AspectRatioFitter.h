#pragma once
// Keeps its rectangle at an aspect ratio (width / height): width drives height, height drives width,
// or the rectangle fits inside or envelops its parent.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/scene/Field.h"

namespace engine {

class AspectRatioFitter : public ComponentT<AspectRatioFitter>, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    // Applies the ratio now (also done on every layout rebuild and size change).
    void UpdateRect();

    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void OnTransformParentChanged() override { UpdateRect(); }
    // Parent resizes arrive through the layout pass.
    void LateUpdate() override { UpdateRect(); }

private:
    Value<AspectMode> _mode{this, "aspectMode", AspectMode::None};
    Value<float> _ratio{this, "aspectRatio", 1.f};
    bool _updating = false;
};

}  // namespace engine
