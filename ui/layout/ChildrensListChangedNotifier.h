#pragma once
// Tells when a child is added to or removed from its object.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace ui {

class ChildrensListChangedNotifier : public engine::ComponentT<ChildrensListChangedNotifier> {
public:
    // A copy starts without listeners.

    engine::Event<>& OnChildrensListChanged() { return _changed; }
    void OnTransformChildrenChanged() override { _changed.Invoke(); }

private:
    engine::Event<> _changed;
};

}  // namespace ui
