#pragma once
// A strategy of the endless scroll: on each scroll step it moves at most one child of the content
// from one end to the other and shifts the content's layout padding so that nothing visibly jumps.

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

class BaseInfinityScrollRect {
public:
    explicit BaseInfinityScrollRect(engine::Handle<engine::ScrollRect> scrollRect);
    virtual ~BaseInfinityScrollRect() = default;
    BaseInfinityScrollRect(const BaseInfinityScrollRect&) = delete;
    BaseInfinityScrollRect& operator=(const BaseInfinityScrollRect&) = delete;

    // Moves the last child to the front if the front has come into view, else the first child to
    // the back if the back has.
    virtual void OnScroll() = 0;

    engine::Handle<engine::ScrollRect> ScrollRect;

protected:
    // Subscribes OnScroll to the scroll view's value changes (derived constructors call it last).
    void Connect();
    engine::RectTransform* Content() const;

    engine::Handle<engine::RectTransform> _scrollRectTransform;

private:
    engine::Connection _listener;
};

}  // namespace ui
