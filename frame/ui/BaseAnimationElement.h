#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Field.h"
#include "engine/tween/Sequence.h"
#include "frame/ui/IAnimationElement.h"

namespace frame {

// The base of the show/hide animation kinds: a kind builds Sequence from tweens and awaits it.
// Disabling the component kills the running sequence without completing it; whoever awaited it
// goes on.
class BaseAnimationElement : public engine::Component, public IAnimationElement {
public:
    void OnDisable() override { KillSequence(); }

protected:
    // Stops the running sequence, if any, so that its awaiters end.
    virtual void KillSequence() {
        if (Sequence && Sequence->IsActive()) Sequence->Kill(false);
        Sequence.reset();
    }

    // A copy starts idle: the original's running sequence is not the copy's.
    std::shared_ptr<engine::Sequence> Sequence{};
};

}  // namespace frame
