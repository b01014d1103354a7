#pragma once
// The base of layout groups: padding, child alignment, and the list of children it arranges
// (active, not ignoring layout). It reports its own min/preferred/flexible size to its parent.
//
// Performance rules (keep them): the child list is a reused buffer; a rebuild allocates only when the
// number of children grew.

#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

struct RectOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:

    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override;

    // Marks this group's layout for the next rebuild.
    void SetDirty();

protected:
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left and places it along the axis (and sizes it when size >= 0).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.f);
    // Called after the vertical pass: the size the children were laid out for.
    void RememberLayoutSize();

private:
    Value<RectOffset> _padding{this, "padding"};
    Value<TextAnchor> _childAlignment{this, "childAlignment", TextAnchor::UpperLeft};
    std::vector<RectTransform*> _rectChildren;  // valid during one rebuild only
    float _totalMin[2] = {0.f, 0.f};
    float _totalPreferred[2] = {0.f, 0.f};
    float _totalFlexible[2] = {0.f, 0.f};
    Vec2 _lastSize{-1.f, -1.f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return _controlWidth; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlWidth(bool v);
    void SetChildControlHeight(bool v);
    bool childForceExpandWidth() const { return _expandWidth; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandWidth(bool v);
    void SetChildForceExpandHeight(bool v);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    Value<float> _spacing{this, "spacing", 0.f};
    Value<bool> _controlWidth{this, "childControlWidth", true};
    Value<bool> _controlHeight{this, "childControlHeight", true};
    Value<bool> _expandWidth{this, "childForceExpandWidth", true};
    Value<bool> _expandHeight{this, "childForceExpandHeight", true};
};

}  // namespace engine
