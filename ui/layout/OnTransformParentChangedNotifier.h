#pragma once
// Tells when its object's parent changes.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ui {

class OnTransformParentChangedNotifier : public engine::ComponentT<OnTransformParentChangedNotifier> {
public:
    OnTransformParentChangedNotifier() = default;
    // A copy starts without listeners.
    OnTransformParentChangedNotifier(const OnTransformParentChangedNotifier& other) : ComponentT(other) {}

    engine::Event<>& OnParentChanged() { return _changed; }
    void OnTransformParentChanged() override { _changed.Invoke(); }

private:
    engine::Event<> _changed;
};

}  // namespace ui
