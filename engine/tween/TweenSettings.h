#pragma once
// How the tween manager runs: capacities, defaults for new tweens, logging and the frame time used.

#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
    // Room reserved for running tweens and sequences; more may run, the lists then grow (with a
    // warning when warnings are on). Also the most finished tweens kept for reuse.
    int tweenCapacity = 200;
    int sequenceCapacity = 50;
    // New tweens end (are killed) as soon as they complete; without it they stay until killed and
    // can be restarted.
    bool defaultAutoKill = true;
    // Finished tweens that nobody holds any more are kept and reused for new tweens.
    bool defaultRecyclable = false;
    Ease defaultEase = Ease::OutQuad;
    // Warnings for tweens killed because their target was destroyed, for failing setters and for
    // capacity growth. Errors from setters and callbacks are logged either way.
    bool logWarnings = true;
    // Advance by the smoothed frame time instead of the last frame's (a frozen clock still freezes).
    bool useSmoothDeltaTime = false;
};

}  // namespace engine
