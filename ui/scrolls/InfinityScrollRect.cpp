/*
 * Wires a scroll view to an endless-scroll strategy and feeds it items. Awake builds the strategy,
 * which then reacts to scroll events by itself; AddItems only prepares and reparents children, so
 * it works without a strategy too.
 */
#include "ui/scrolls/InfinityScrollRect.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "ui/layout/RectTransformExtensions.h"
#include "ui/scrolls/HorizontalInfinityScrollRect.h"
#include "ui/scrolls/VerticalInfinityScrollRect.h"

namespace ui {

void InfinityScrollRect::Awake() {
    if (!_scrollRect) _scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    if (!scroll) {
        engine::Log::Error("InfinityScrollRect on \"" + gameObject().Path() + "\" has no scroll view.");
        return;
    }
    if (scroll->horizontal())
        _infinityScrollRect = std::make_unique<HorizontalInfinityScrollRect>(_scrollRect);
    else if (scroll->vertical())
        _infinityScrollRect = std::make_unique<VerticalInfinityScrollRect>(_scrollRect);
}

void InfinityScrollRect::Start() {
    if (!InititalizeOnStart) return;
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    if (!scroll || !scroll->content()) return;
    // These items are children of the content already, so AddItems only sets their pivot.
    AddItems(RectTransformExtensions::GetChildsRect(*scroll->content()));
}

void InfinityScrollRect::AddItems(const std::vector<engine::Handle<engine::RectTransform>>& newItems) {
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    engine::RectTransform* content = scroll ? scroll->content().TryGet() : nullptr;
    if (!content) return;
    for (const auto& handle : newItems) {
        engine::RectTransform* item = handle.TryGet();
        if (!item) continue;
        // Set before the world position is read, so the point carried over belongs to the new
        // pivot.
        item->SetPivot(_childsPivot);
        if (item->gameObject().parent() == &content->gameObject()) continue;
        // Read before SetParent, while the old parent still defines it, then converted into the
        // content's space. Only x and y are converted; z keeps the local value it has after the
        // move.
        const engine::Vec2 world = item->WorldPosition();
        item->gameObject().SetParent(&content->gameObject());
        const engine::Vec2 local = content->localToWorld().Inverse().Apply(world);
        item->SetLocalPosition({local.x, local.y, item->localPosition().z});
    }
}

}  // namespace ui
