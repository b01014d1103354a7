#pragma once
// A spinner: an arc image that turns about its own centre every frame and whose length follows the
// progress (never shorter than minFillAmount), growing towards it in a short linear tween.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace ui {

class RoundingLoadingElement : public engine::ComponentT<RoundingLoadingElement> {
public:
    RoundingLoadingElement() = default;
    // A copy takes the settings; it runs no fill of its own yet.
    RoundingLoadingElement(const RoundingLoadingElement& other)
        : ComponentT(other),
          image(other.image),
          roundingSpeed(other.roundingSpeed),
          fillSpeed(other.fillSpeed),
          minFillAmount(other.minFillAmount) {}

    engine::Handle<engine::Image> image;
    // Degrees per second at 60 frames per second (the turn is per frame: 1 degree by default).
    float roundingSpeed = 60.f;
    // Seconds a fill change takes.
    float fillSpeed = 0.5f;
    float minFillAmount = 0.05f;

    void UpdateProgress(float value);
    // Back to the shortest arc.
    void ToBaseState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceRemap& remap) override;

protected:
    // Kills the running fill and starts a linear fill to the amount.
    std::shared_ptr<engine::Sequence> StartFill(float amount);
    void KillFill();

    engine::Handle<engine::RectTransform> _imageTransform;
    std::shared_ptr<engine::Sequence> _fillAnimation;
};

}  // namespace ui
