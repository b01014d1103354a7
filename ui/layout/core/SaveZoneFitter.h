#pragma once
// Anchors its rectangle to the screen's safe area with the bottom edge raised by the height of the
// standard banner ad, so that content ends just above a bottom banner. Runs when it is created.

#include "engine/scene/Component.h"

namespace ui::core {

class SaveZoneFitter : public engine::ComponentT<SaveZoneFitter> {
public:
    // The standard 320 × 50 banner's height in density-independent units.
    static constexpr float BannerHeight = 50.f;

    void Awake() override;
};

}  // namespace ui::core
