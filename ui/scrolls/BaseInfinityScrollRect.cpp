/*
 * Holds what the scroll strategies share: the view's rectangle, taken once at construction, and a
 * subscription that turns each value change into a virtual OnScroll call. The subscription waits
 * for Connect, so that no event can reach a half-built derived object.
 */
#include "ui/scrolls/BaseInfinityScrollRect.h"

#include "engine/scene/GameObject.h"

namespace ui {

BaseInfinityScrollRect::BaseInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect)
    : ScrollRect(std::move(scrollRect)) {
    if (engine::ScrollRect* scroll = ScrollRect.TryGet()) _scrollRectTransform = &scroll->rectTransform();
}


void BaseInfinityScrollRect::Connect() {
    engine::ScrollRect* scroll = ScrollRect.TryGet();
    if (!scroll) return;
    // Dropped with the strategy, which its component removes before it goes.
    _listener = scroll->onValueChanged().Subscribe([this](engine::Vec2) { OnScroll(); });
}

engine::RectTransform* BaseInfinityScrollRect::Content() const {
    const engine::ScrollRect* scroll = ScrollRect.TryGet();
    return scroll ? scroll->content().TryGet() : nullptr;
}

}  // namespace ui
