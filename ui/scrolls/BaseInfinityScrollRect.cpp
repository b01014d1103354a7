#include "ui/scrolls/BaseInfinityScrollRect.h"

#include "engine/scene/GameObject.h"

namespace ui {

BaseInfinityScrollRect::BaseInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect)
    : ScrollRect(std::move(scrollRect)) {
    if (engine::ScrollRect* scroll = ScrollRect.TryGet()) _scrollRectTransform = &scroll->rectTransform();
}

BaseInfinityScrollRect::~BaseInfinityScrollRect() {
    if (engine::ScrollRect* scroll = ScrollRect.TryGet()) scroll->onValueChanged().RemoveListener(_listener);
}

void BaseInfinityScrollRect::Connect() {
    engine::ScrollRect* scroll = ScrollRect.TryGet();
    if (!scroll) return;
    // The strategy lives as long as its component; the component removes it before it goes.
    _listener = scroll->onValueChanged().AddListener([this](engine::Vec2) { OnScroll(); });
}

engine::RectTransform* BaseInfinityScrollRect::Content() const {
    const engine::ScrollRect* scroll = ScrollRect.TryGet();
    return scroll ? scroll->content().TryGet() : nullptr;
}

}  // namespace ui
