#pragma once
#include "engine/scene/Field.h"
// A scroll view inside another one (a vertical list on a horizontal page): a drag that first moves
// along this view's axis is this view's; one that first moves across it goes to the enclosing
// scroll view. Without an enclosing scroll view it behaves as a plain one.

#include "engine/scene/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scrolls/NowScrollRectDragging.h"

namespace ui {

class LinkedScrollRect : public engine::ComponentT<LinkedScrollRect, engine::ScrollRect> {
public:

    // How far (screen units) the pointer must move before the drag is given to one of the two views.
    engine::Value<float> minMagnitudeToDrag{this, "minMagnitudeToDrag", 10.f};

    // The nearest scroll view above this object, or none.
    engine::Handle<engine::ScrollRect> GetLinkedScrollRect() const;
    const engine::Handle<engine::ScrollRect>& linkedScrollRect() const { return _linkedScrollRect; }
    NowScrollRectDragging nowDragging() const { return _nowDragging; }

    void Awake() override;
    void OnTransformParentChanged() override { _linkedScrollRect = GetLinkedScrollRect(); }
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::Handle<engine::ScrollRect> _linkedScrollRect{};
    NowScrollRectDragging _nowDragging{NowScrollRectDragging::Undetected};
};

}  // namespace ui
