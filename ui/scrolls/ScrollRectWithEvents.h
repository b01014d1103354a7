#pragma once
#include "engine/scene/Field.h"
// A scroll view that reports its drags: each handler runs the scroll view's own handling first,
// then raises its event with the pointer data. The mouse wheel goes to the wheel event's listeners
// in place of the scroll view's own move when there are any (a paging scroll pages with it).

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

class ScrollRectWithEvents : public engine::ComponentT<ScrollRectWithEvents, engine::ScrollRect> {
public:
    // A copy starts without listeners.

    engine::Event<engine::PointerEventData&>& OnBeginDragEvent() { return _beginDrag; }
    engine::Event<engine::PointerEventData&>& OnDragEvent() { return _drag; }
    engine::Event<engine::PointerEventData&>& OnEndDragEvent() { return _endDrag; }
    engine::Event<engine::PointerEventData&>& OnScrollEvent() { return _scroll; }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnBeginDrag(eventData);
        _beginDrag.Invoke(eventData);
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnDrag(eventData);
        _drag.Invoke(eventData);
    }
    void OnEndDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnEndDrag(eventData);
        _endDrag.Invoke(eventData);
    }
    void OnScroll(engine::PointerEventData& eventData) override {
        if (!_scroll.HasSubscribers()) {
            ScrollRect::OnScroll(eventData);
            return;
        }
        if (isActiveAndEnabled()) _scroll.Invoke(eventData);
    }

private:
    engine::Event<engine::PointerEventData&> _beginDrag;
    engine::Event<engine::PointerEventData&> _drag;
    engine::Event<engine::PointerEventData&> _endDrag;
    engine::Event<engine::PointerEventData&> _scroll;
};

}  // namespace ui
