/*
 * Passes true to each shared axis routine to choose vertical stacking, with axis 0 for width and 1
 * for height; the layout size is remembered only once the vertical placement is done.
 */
#pragma once
// Arranges its children top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override {
        SetChildrenAlongAxis(1, true);
        RememberLayoutSize();
    }
};

}  // namespace engine
