/*
 * Picks a direction test once in Start, then compares the world corners of the view and the last
 * child in each LateUpdate. Without a scroll view, or with one that scrolls neither way, there is
 * no checker and LateUpdate does nothing.
 */
#include "ui/scrolls/ScrollRectLastElementOnScreenChecker.h"

#include "engine/scene/GameObject.h"
#include "ui/scrolls/HorizontalChecker.h"
#include "ui/scrolls/VerticalChecker.h"

namespace ui {

void ScrollRectLastElementOnScreenChecker::Start() {
    auto scroll = gameObject().GetComponent<engine::ScrollRect>();
    if (!scroll) return;
    // The direction is read only here, so switching the scroll view's axis later does not change
    // the test.
    if (scroll->horizontal())
        _checker = std::make_unique<HorizontalChecker>(scroll);
    else if (scroll->vertical())
        _checker = std::make_unique<VerticalChecker>(scroll);
}

void ScrollRectLastElementOnScreenChecker::LateUpdate() {
    if (!_checker) return;
    engine::ScrollRect* scroll = _checker->ScrollRect.TryGet();
    engine::RectTransform* content = scroll ? scroll->content().TryGet() : nullptr;
    if (!content) return;
    const engine::GameObject& holder = content->gameObject();
    // With no last child to measure, empty content counts as reached.
    if (holder.childCount() == 0) {
        _lastElementOnScreen.Invoke();
        return;
    }
    const auto& last = *holder.GetChild(holder.childCount() - 1);
    if (_checker->NeedAddLast(_checker->Transform->GetWorldCorners(), last.rectTransform().GetWorldCorners()))
        _lastElementOnScreen.Invoke();
}

}  // namespace ui
