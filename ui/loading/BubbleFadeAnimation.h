#pragma once
#include "engine/scene/Field.h"
// Shows by growing from nothing past full size and settling while it fades in; hides the reverse
// way, fading out as it shrinks to nothing.

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Handle.h"
#include "frame/ui/BaseAnimationElement.h"

namespace ui {

class BubbleFadeAnimation : public engine::ComponentT<BubbleFadeAnimation, frame::BaseAnimationElement> {
public:
    // Set in the template; otherwise the object's own group, added when it has none.
    engine::Ref<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    engine::Value<float> scaleUpFactor{this, "scaleUpFactor", 1.1f};
    engine::Value<float> scaleDuration{this, "scaleDuration", 0.25f};
    engine::Value<float> fadeDuration{this, "fadeDuration", 0.25f};

    void Awake() override;
    engine::Task<void> Show() override;
    engine::Task<void> Hide() override;

private:
    engine::Task<void> Play(float alpha, float endScale);
};

}  // namespace ui
