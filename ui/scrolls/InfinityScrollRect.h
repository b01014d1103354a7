#pragma once
// An endless scroll: children that scroll out at one end come back in at the other. It picks the
// strategy by the scroll view's direction (horizontal first); a scroll view that scrolls neither
// way gets none.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scrolls/BaseInfinityScrollRect.h"

namespace ui {

class InfinityScrollRect : public engine::ComponentT<InfinityScrollRect> {
public:
    // A copy makes its own strategy when it wakes.

    // Takes the content's current children as items on the first frame.
    bool InititalizeOnStart = false;

    engine::Vec2 childsPivot() const { return _childsPivot; }
    void SetChildsPivot(engine::Vec2 pivot) { _childsPivot = pivot; }
    BaseInfinityScrollRect* strategy() const { return _infinityScrollRect.get(); }

    // Gives each item the children's pivot and makes it a child of the content, keeping its place
    // on screen.
    void AddItems(const std::vector<engine::Handle<engine::RectTransform>>& newItems);

    void Awake() override;
    void Start() override;
    void OnDestroy() override { _infinityScrollRect.reset(); }

private:
    engine::Value<engine::Vec2> _childsPivot{this, "childsPivot", engine::Vec2{0.5f, 0.5f}};
    engine::Ref<engine::ScrollRect> _scrollRect{this, "scrollRect"};
    std::unique_ptr<BaseInfinityScrollRect> _infinityScrollRect{};
};

}  // namespace ui
