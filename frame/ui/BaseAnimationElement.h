#pragma once
#include "engine/scene/Component.h"
#include "frame/ui/IAnimationElement.h"

namespace frame {

// The base of the show/hide animation kinds. Disabling the component stops the running animation
// without completing it; whoever awaited it goes on.
class BaseAnimationElement : public engine::Component, public IAnimationElement {
public:
    void OnDisable() override { KillSequence(); }

protected:
    // Stops the running sequence, if any, so that its awaiters end.
    virtual void KillSequence() = 0;
};

}  // namespace frame
