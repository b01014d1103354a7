/*
 * Works out how much room a group needs and then places its children, one axis at a time (0 is
 * horizontal, 1 is vertical). Within a rebuild the order matters: CalculateLayoutInputHorizontal
 * collects the children, CalcAlongAxis turns their sizes into totals, and SetChildrenAlongAxis
 * relies on both the list and the totals. Setters and resizes place nothing themselves; they mark
 * the group through SetDirty and leave the work to the rebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Unlike LayoutElement's setters, the setters here do not compare first, so setting the same value
// again still marks a rebuild.
void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (!gameObject().IsDestroyed()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A size this group already laid its children out at (its own fitter set it) needs no new pass.
    if (rectTransform().rect().size() == _lastSize) return;
    SetDirty();
}

// Has to run after the children are placed; OnRectTransformDimensionsChange compares against this
// size, and a stale one would make the group mark itself again after its own layout.
void LayoutGroup::RememberLayoutSize() {
    _lastSize = rectTransform().rect().size();
}

// The list holds plain pointers, so it is refilled on each rebuild, and the vertical pass reuses
// it. clear() keeps the capacity, which avoids a new allocation.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
        _rectChildren.push_back(&child->rectTransform());
    }
}

// The parent's group reads these totals back through minWidth() and its siblings, so an inner
// group has to be calculated before the outer one.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

// Relies on TextAnchor being numbered row by row from the upper left. Value 5 gives 5 % 3 = 2, so
// 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment.get());
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With width 200, padding 10 on each side and 100 required, the surplus is 80, and centred content
// starts at 10 + 40 = 50. A negative surplus is shared out the same way: 220 required starts at 10
// - 20 = -10.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding->horizontal() : _padding->vertical());
    const Rect r = rectTransform().rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return (axis == 0 ? _padding->left : _padding->top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // x is measured from the left edge, y from the top edge of the parent.
    Vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    Vec2 sizeDelta = child.sizeDelta(), anchored = child.anchoredPosition();
    const Vec2 pivot = child.pivot();
    // A negative size, the default, means the child keeps the size it has.
    if (size < 0.f) size = axis == 0 ? sizeDelta.x : sizeDelta.y;
    if (axis == 0) {
        // With both anchors on one edge, sizeDelta is the child's size itself and no longer
        // depends on the parent's.
        anchorMin.x = anchorMax.x = 0.f;
        sizeDelta.x = size;
        // The anchored position is that of the pivot: pos 10, size 100 and pivot 0.5 give 60.
        anchored.x = pos + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.f;
        sizeDelta.y = size;
        // y grows upwards while pos counts down from the top, hence the signs; pos 10, size 40 and
        // pivot 0.5 give -30.
        anchored.y = -pos - size * (1.f - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    _controlWidth = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    _controlHeight = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    _expandWidth = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    _expandHeight = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so it is never squeezed.
    if (!controlSize) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.f;
    } else {
        const Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
        min = LayoutUtility::GetMinSize(child, a);
        preferred = LayoutUtility::GetPreferredSize(child, a);
        flexible = LayoutUtility::GetFlexibleSize(child, a);
    }
    // Holds for uncontrolled children too: their slot grows, and SetChildrenAlongAxis aligns them
    // in it at their own size.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _expandWidth : _expandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // True when the axis runs across the stacking direction: a vertical group on axis 0 or a
    // horizontal one on axis 1. Sizes are then maximised instead of summed.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, one too many. Three children of 50 with spacing
    // 10 reach 180 and end at 170; an empty group has none to take back.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps the divisor preferred minus min in SetChildrenAlongAxis from going negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = rectTransform().rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool forceExpand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Both upper bounds are at least min, as std::clamp requires. With size 200, inner
            // size 180, min 20 and preferred 100, a child gets 100, or 180 if it is flexible.
            const float required =
                std::clamp(innerSize, min, flexible > 0.f ? std::max(min, size) : std::max(min, preferred));
            const float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required);
            } else {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its size and is shifted within its slot: 180 of room, its own
                // 100 and centring add 40.
                SetChildAlongAxis(*child, axis, startOffset + (required - own) * alignmentOnAxis);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0.f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.f) {
        // Nobody can take the surplus, so the whole row moves by the alignment instead. The
        // padding is taken off because GetStartOffset adds it again. Otherwise the surplus is
        // divided per flexible unit: 100 left over 2 units gives 50 each.
        if (GetTotalFlexibleSize(axis) == 0.f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children get from minimum towards preferred: min 100, preferred 200 and size 150
    // give 0.5. Below the minimum it stays 0, so the children keep their minimums and overflow.
    // Equal totals are left out to avoid dividing by zero.
    float minMaxLerp = 0.f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignmentOnAxis);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        pos += childSize + _spacing;
    }
}

}  // namespace engine
