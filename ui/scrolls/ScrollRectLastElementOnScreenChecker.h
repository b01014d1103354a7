#pragma once
// Tells, every frame after the updates, while the last child of a scroll view's content is in view
// (or while the content is empty): the cue to append more items.

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "ui/scrolls/BaseChecker.h"

namespace ui {

class ScrollRectLastElementOnScreenChecker : public engine::ComponentT<ScrollRectLastElementOnScreenChecker> {
public:
    // A copy starts without listeners and makes its checker on its first frame.

    engine::Event<>& LastElementOnScreenCallback() { return _lastElementOnScreen; }
    const BaseChecker* checker() const { return _checker.get(); }

    void Start() override;
    void LateUpdate() override;

private:
    std::unique_ptr<BaseChecker> _checker{};
    engine::Event<> _lastElementOnScreen;
};

}  // namespace ui
