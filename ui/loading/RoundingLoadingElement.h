#pragma once
// A spinner: an arc image that turns about its own centre every frame and whose length follows the
// progress (never shorter than minFillAmount), growing towards it in a short linear tween.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace ui {

class RoundingLoadingElement : public engine::ComponentT<RoundingLoadingElement> {
public:
    // A copy takes the settings; it runs no fill of its own yet.

    engine::Ref<engine::Image> image{this, "image"};
    // Degrees per second at 60 frames per second (the turn is per frame: 1 degree by default).
    engine::Value<float> roundingSpeed{this, "roundingSpeed", 60.f};
    // Seconds a fill change takes.
    engine::Value<float> fillSpeed{this, "fillSpeed", 0.5f};
    engine::Value<float> minFillAmount{this, "minFillAmount", 0.05f};

    void UpdateProgress(float value);
    // Back to the shortest arc.
    void ToBaseState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Kills the running fill and starts a linear fill to the amount.
    std::shared_ptr<engine::Sequence> StartFill(float amount);
    void KillFill();

    engine::Handle<engine::RectTransform> _imageTransform{};
    std::shared_ptr<engine::Sequence> _fillAnimation{};
};

}  // namespace ui
