/*
 * Hands both layout passes to the shared axis routines of its base, with axis 0 for the horizontal
 * pass and 1 for the vertical.
 */
#pragma once
// Arranges its children left to right.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override {
        SetChildrenAlongAxis(1, false);
        // Recorded only after the children are placed on this axis.
        RememberLayoutSize();
    }
};

}  // namespace engine
