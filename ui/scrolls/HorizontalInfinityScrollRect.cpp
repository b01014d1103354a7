/*
 * Keeps a row of children endless by reordering siblings and correcting the left padding by the
 * space the moved child takes up. Each scroll event tests the front first and the back only if
 * nothing moved there. Both tests compare world corners, so they see the content where the scroll
 * has put it. Without content, a layout group or a view rectangle, neither move happens.
 */
#include "ui/scrolls/HorizontalInfinityScrollRect.h"

#include "engine/scene/GameObject.h"

namespace ui {

HorizontalInfinityScrollRect::HorizontalInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect)
    : BaseInfinityScrollRect(std::move(scrollRect)) {
    if (engine::RectTransform* content = Content()) {
        _contentLayoutGroup = content->gameObject().GetComponent<engine::HorizontalLayoutGroup>();
        // With the pivot on the left edge, a change of width extends the content to the right and
        // leaves its left edge in place.
        content->SetPivot({0.f, 0.5f});
    }
    Connect();
}

void HorizontalInfinityScrollRect::OnScroll() {
    if (!TryMoveLastElementToFirst()) TryMoveFirstElementToLast();
}

bool HorizontalInfinityScrollRect::TryMoveLastElementToFirst() {
    engine::RectTransform* content = Content();
    engine::HorizontalLayoutGroup* group = _contentLayoutGroup.TryGet();
    engine::RectTransform* view = _scrollRectTransform.TryGet();
    // With fewer than two children there is nothing to reorder.
    if (!content || !group || !view || content->gameObject().childCount() < 2) return false;
    engine::GameObject& first = *content->gameObject().GetChild(0);
    // The first child's left edge is right of the view's left edge: a gap opens on the left.
    if (!(first.rectTransform().GetWorldCorners()[0].x > view->GetWorldCorners()[0].x)) return false;
    engine::GameObject& last = *content->gameObject().GetChild(content->gameObject().childCount() - 1);
    last.SetAsFirstSibling();
    engine::RectOffset padding = group->padding();
    // The child now in front would push the others right by its width plus the spacing, so the
    // padding shrinks by as much: with spacing 10 and width 200, from 0 to -210. The fraction is
    // cut off, so 210.6 also counts as 210.
    padding.left -=
        static_cast<float>(static_cast<int>(group->spacing() + last.rectTransform().rect().width));
    group->SetPadding(padding);
    return true;
}

bool HorizontalInfinityScrollRect::TryMoveFirstElementToLast() {
    engine::RectTransform* content = Content();
    engine::HorizontalLayoutGroup* group = _contentLayoutGroup.TryGet();
    engine::RectTransform* view = _scrollRectTransform.TryGet();
    if (!content || !group || !view || content->gameObject().childCount() < 2) return false;
    engine::GameObject& last = *content->gameObject().GetChild(content->gameObject().childCount() - 1);
    // The last child's right edge is left of the view's right edge: a gap opens on the right.
    if (!(last.rectTransform().GetWorldCorners()[3].x < view->GetWorldCorners()[3].x)) return false;
    engine::GameObject& first = *content->gameObject().GetChild(0);
    first.SetAsLastSibling();
    engine::RectOffset padding = group->padding();
    // The reverse correction: the child that left the front no longer holds the others in place,
    // so the padding grows by its width plus spacing, cut off the same way. A child of unchanged
    // size moved there and back restores the old padding.
    padding.left +=
        static_cast<float>(static_cast<int>(group->spacing() + first.rectTransform().rect().width));
    group->SetPadding(padding);
    return true;
}

}  // namespace ui
