/*
 * Decides for each drag which of two nested scroll views handles it. OnBeginDrag holds the drag
 * back when there is an enclosing view, OnDrag picks the owner once the pointer has moved far
 * enough, and later events go to that owner until OnEndDrag resets the choice. The chosen view
 * thus gets its begin call before its drag and end calls.
 */
#include "ui/scrolls/LinkedScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace ui {

using engine::PointerEventData;

engine::Handle<engine::ScrollRect> LinkedScrollRect::GetLinkedScrollRect() const {
    // The search starts at the parent, so this view never finds itself.
    for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto scroll = o->GetComponent<engine::ScrollRect>()) return scroll;
    return {};
}

void LinkedScrollRect::Awake() {
    ScrollRect::Awake();
    _linkedScrollRect = GetLinkedScrollRect();
}

void LinkedScrollRect::OnBeginDrag(PointerEventData& eventData) {
    _nowDragging = NowScrollRectDragging::Undetected;
    // Alone, it is a plain scroll view.
    if (!_linkedScrollRect) {
        _nowDragging = NowScrollRectDragging::This;
        ScrollRect::OnBeginDrag(eventData);
    }
}

void LinkedScrollRect::OnDrag(PointerEventData& eventData) {
    engine::ScrollRect* linked = _linkedScrollRect.TryGet();
    switch (_nowDragging) {
        case NowScrollRectDragging::Linked:
            if (linked) linked->OnDrag(eventData);
            return;
        case NowScrollRectDragging::This:
            ScrollRect::OnDrag(eventData);
            return;
        case NowScrollRectDragging::Undetected:
            break;
    }
    const engine::Vec2 d = eventData.position - eventData.pressPosition;
    const float along = horizontal() ? d.x : d.y;
    const float across = horizontal() ? d.y : d.x;
    // The event that decides only begins the drag; dragging starts with the next one.
    if (std::fabs(along) >= minMagnitudeToDrag) {
        _nowDragging = NowScrollRectDragging::This;
        ScrollRect::OnBeginDrag(eventData);
    } else if (std::fabs(across) >= minMagnitudeToDrag && linked) {
        _nowDragging = NowScrollRectDragging::Linked;
        linked->OnBeginDrag(eventData);
    }
}

void LinkedScrollRect::OnEndDrag(PointerEventData& eventData) {
    switch (_nowDragging) {
        case NowScrollRectDragging::This:
            ScrollRect::OnEndDrag(eventData);
            break;
        case NowScrollRectDragging::Linked:
            if (engine::ScrollRect* linked = _linkedScrollRect.TryGet()) linked->OnEndDrag(eventData);
            break;
        // No view was told of a beginning, so none is told of an end.
        case NowScrollRectDragging::Undetected:
            break;
    }
    _nowDragging = NowScrollRectDragging::Undetected;
}

}  // namespace ui
