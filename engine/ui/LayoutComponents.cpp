// The small layout components: element overrides, the content size fitter, the aspect ratio fitter.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Called from OnEnable and OnDisable as well as the setters. The destroyed check comes first, so
// an object being torn down does not enter its rectangle in the rebuild queue.
void LayoutElement::SetDirty() {
    if (gameObject().IsDestroyed()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontal = mode;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _vertical = mode;
    SetDirty();
}
void ContentSizeFitter::SetDirty() {
    if (!gameObject().IsDestroyed()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Sizes the object's own rectangle from what its elements report on one axis (0 is width, 1 is
// height). It reads the reported values, so the input pass of that axis has to run before it.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = rectTransform();
    const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, a) : LayoutUtility::GetPreferredSize(rt, a);
    const Rect r = rt.rect();
    // An exact comparison: a rectangle that already has the size is left untouched.
    if ((axis == 0 ? r.width : r.height) != size) rt.SetSizeWithCurrentAnchors(a, size);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    _mode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The ratio is width over height and serves as a divisor in UpdateRect, so zero and negative
    // values become 0.001.
    _ratio = std::clamp(ratio, 0.001f, 1000.f);
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    // _updating turns away a nested call that arrives while the setters below change the
    // rectangle.
    if (_updating || !isActiveAndEnabled() || _mode == AspectMode::None) return;
    _updating = true;
    RectTransform& rt = rectTransform();
    const Rect r = rt.rect();
    switch (_mode) {
        case AspectMode::WidthControlsHeight:
            rt.SetSizeWithCurrentAnchors(Axis::Vertical, r.width / _ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(Axis::Horizontal, r.height * _ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Rect parent = rt.ParentRect();
            // Starts from the parent's full height and switches to its full width when the mode
            // asks for it. With a 200 by 100 parent and ratio 1, the first size is 100 by 100:
            // FitInParent keeps it, EnvelopeParent takes 200 by 200. With ratio 4 it is 400 by
            // 100: FitInParent takes 200 by 50, EnvelopeParent keeps it.
            Vec2 size{parent.height * _ratio, parent.height};
            const bool widerThanParent = size.x > parent.width;
            if ((_mode == AspectMode::FitInParent) == widerThanParent)
                size = {parent.width, parent.width / _ratio};
            rt.SetAnchorMin(Vec2::Zero());
            rt.SetAnchorMax(Vec2::One());
            rt.SetAnchoredPosition(Vec2::Zero());
            // With the anchors stretched over the parent, sizeDelta is the difference from the
            // parent's size: 100 wide in a 200 wide parent gives -100.
            rt.SetSizeDelta({size.x - parent.width, size.y - parent.height});
            break;
        }
        default:
            break;
    }
    _updating = false;
}

}  // namespace engine
