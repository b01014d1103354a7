#pragma once
#include "engine/scene/Field.h"
// A spinner that does not follow progress: its arc grows to maxFillAmount and shrinks back to
// minFillAmount, each way in fillSpeed seconds, while it turns.

#include "ui/loading/RoundingLoadingElement.h"

namespace ui {

class StaticRoundingLoadingElement
    : public engine::ComponentT<StaticRoundingLoadingElement, RoundingLoadingElement> {
public:
    engine::Value<float> maxFillAmount{this, "maxFillAmount", 0.8f};

    void Start() override;
    void StartFillToMax();
    void StartFillToMin();
};

}  // namespace ui
