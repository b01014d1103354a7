#pragma once
// Keeps its rectangle on the screen's safe area (the part that no cut-out or system bar covers), by
// anchors within a parent that spans the screen. It follows changes at the next frame: a tablet
// turned, insets reported later than the start.

#include "engine/scene/Component.h"

namespace engine {

class SafeAreaFitter final : public ComponentT<SafeAreaFitter> {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    unsigned _fittedRevision = ~0u;
};

}  // namespace engine
