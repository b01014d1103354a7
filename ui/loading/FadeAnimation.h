#pragma once
#include "engine/scene/Field.h"
// Shows by fading a canvas group in from transparent, hides by fading it out from where it is.

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Handle.h"
#include "frame/ui/BaseAnimationElement.h"

namespace ui {

class FadeAnimation : public engine::ComponentT<FadeAnimation, frame::BaseAnimationElement> {
public:
    // Set in the template; otherwise the object's own group, added when it has none.
    engine::Ref<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    engine::Value<float> fadeDuration{this, "fadeDuration", 0.4f};

    void Awake() override;
    engine::Task<void> Show() override;
    engine::Task<void> Hide() override;
};

}  // namespace ui
