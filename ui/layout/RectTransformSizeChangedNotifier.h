#pragma once
// Tells when its rectangle's dimensions change.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ui {

class RectTransformSizeChangedNotifier : public engine::ComponentT<RectTransformSizeChangedNotifier> {
public:
    RectTransformSizeChangedNotifier() = default;
    // A copy starts without listeners.
    RectTransformSizeChangedNotifier(const RectTransformSizeChangedNotifier& other) : ComponentT(other) {}

    engine::Event<>& OnSizeChanged() { return _changed; }
    void OnRectTransformDimensionsChange() override { _changed.Invoke(); }

private:
    engine::Event<> _changed;
};

}  // namespace ui
