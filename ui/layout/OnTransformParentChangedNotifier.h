#pragma once
// Tells when its object's parent changes.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace ui {

class OnTransformParentChangedNotifier : public engine::ComponentT<OnTransformParentChangedNotifier> {
public:
    // A copy starts without listeners.

    engine::Event<>& OnParentChanged() { return _changed; }
    void OnTransformParentChanged() override { _changed.Invoke(); }

private:
    engine::Event<> _changed;
};

}  // namespace ui
