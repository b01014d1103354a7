#pragma once
// Carries a background past the safe area: the rectangle grows on the chosen edges by the screen's
// insets there, so a header's colour lies under the status bar and a screen's under the cut-outs,
// while the layout inside its parent stays where the safe area puts it. It follows changes of the
// insets and of the canvas's scale at the next frame.

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"

namespace ui {

class SafeAreaBleed final : public engine::ComponentT<SafeAreaBleed> {
public:
    engine::Value<bool> top{this, "top", true};
    engine::Value<bool> bottom{this, "bottom", true};
    engine::Value<bool> left{this, "left", true};
    engine::Value<bool> right{this, "right", true};

    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace ui
