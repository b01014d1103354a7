#pragma once
// Tells when its rectangle's dimensions change.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace ui {

class RectTransformSizeChangedNotifier : public engine::ComponentT<RectTransformSizeChangedNotifier> {
public:
    // A copy starts without listeners.

    engine::Event<>& OnSizeChanged() { return _changed; }
    void OnRectTransformDimensionsChange() override { _changed.Invoke(); }

private:
    engine::Event<> _changed;
};

}  // namespace ui
