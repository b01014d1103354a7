/*
 * Recycles the children of a vertical list so that a few of them can scroll without end. On each
 * scroll the child at one end moves to the other end when a gap opens there, and the content's top
 * padding changes by that child's height plus the spacing, so the children in between stay where
 * they are. The top gap is tried first and the bottom one only if nothing moved, so one scroll
 * call moves at most one child.
 */
#include "ui/scrolls/VerticalInfinityScrollRect.h"

#include "engine/scene/GameObject.h"

namespace ui {

VerticalInfinityScrollRect::VerticalInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect)
    : BaseInfinityScrollRect(std::move(scrollRect)) {
    if (engine::RectTransform* content = Content()) {
        _contentLayoutGroup = content->gameObject().GetComponent<engine::VerticalLayoutGroup>();
        content->SetPivot({0.5f, 1.f});
    }
    Connect();
}

void VerticalInfinityScrollRect::OnScroll() {
    if (!TryMoveLastElementToFirst()) TryMoveFirstElementToLast();
}

bool VerticalInfinityScrollRect::TryMoveLastElementToFirst() {
    engine::RectTransform* content = Content();
    engine::VerticalLayoutGroup* group = _contentLayoutGroup.TryGet();
    engine::RectTransform* view = _scrollRectTransform.TryGet();
    // With a single child a move would leave the order as it is and still change the padding, so
    // at least two are required.
    if (!content || !group || !view || content->gameObject().childCount() < 2) return false;
    engine::GameObject& first = *content->gameObject().GetChild(0);
    // The first child's top edge is below the view's top edge: a gap opens at the top.
    if (!(first.rectTransform().GetWorldCorners()[1].y < view->GetWorldCorners()[1].y)) return false;
    engine::GameObject& last = *content->gameObject().GetChild(content->gameObject().childCount() - 1);
    last.SetAsFirstSibling();
    engine::RectOffset padding = group->padding();
    // The new first child pushes the others down, and the smaller padding cancels that; it may go
    // negative. The sum is cut to a whole number: spacing 10.5 and height 100.2 give 110, so a
    // padding of 0 becomes -110.
    padding.top -=
        static_cast<float>(static_cast<int>(group->spacing() + last.rectTransform().rect().height));
    group->SetPadding(padding);
    return true;
}

bool VerticalInfinityScrollRect::TryMoveFirstElementToLast() {
    engine::RectTransform* content = Content();
    engine::VerticalLayoutGroup* group = _contentLayoutGroup.TryGet();
    engine::RectTransform* view = _scrollRectTransform.TryGet();
    if (!content || !group || !view || content->gameObject().childCount() < 2) return false;
    engine::GameObject& last = *content->gameObject().GetChild(content->gameObject().childCount() - 1);
    // The last child's bottom edge is above the view's bottom edge: a gap opens at the bottom.
    if (!(last.rectTransform().GetWorldCorners()[0].y > view->GetWorldCorners()[0].y)) return false;
    engine::GameObject& first = *content->gameObject().GetChild(0);
    first.SetAsLastSibling();
    engine::RectOffset padding = group->padding();
    // Adds back the same truncated amount that the opposite move subtracts, so moving one child
    // there and back restores the padding exactly, as long as its height and the spacing are
    // unchanged.
    padding.top +=
        static_cast<float>(static_cast<int>(group->spacing() + first.rectTransform().rect().height));
    group->SetPadding(padding);
    return true;
}

}  // namespace ui
