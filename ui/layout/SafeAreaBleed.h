#pragma once
// Carries a background past the safe area: on the chosen edges the rectangle grows beyond its
// authored offsets by the screen's insets there, so a header's colour lies under the status bar and
// a screen's under the cut-outs, while everything laid out inside the safe area stays where it is. It
// follows changes of the insets and of the canvas's scale at the next frame. The authored offsets are
// the ones it wakes with (a copy of a stored template, as screens are made).

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Math.h"

namespace ui {

class SafeAreaBleed final : public engine::ComponentT<SafeAreaBleed> {
public:
    engine::Value<bool> top{this, "top", true};
    engine::Value<bool> bottom{this, "bottom", true};
    engine::Value<bool> left{this, "left", true};
    engine::Value<bool> right{this, "right", true};

    void Awake() override;
    void Update() override { Fit(); }

private:
    void Fit();
    engine::Vec2 _authoredMin, _authoredMax;
};

}  // namespace ui
