#pragma once
// Sizes its own rectangle to the minimum or preferred size its layout elements report (a list's
// content grows with its cards; a label grows with its text).

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/scene/Field.h"

namespace engine {

class ContentSizeFitter : public ComponentT<ContentSizeFitter>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _horizontal; }
    FitMode verticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    Value<FitMode> _horizontal{this, "horizontalFit", FitMode::Unconstrained};
    Value<FitMode> _vertical{this, "verticalFit", FitMode::Unconstrained};
};

}  // namespace engine
