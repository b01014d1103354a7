#pragma once
// Easing curves: they map a tween's linear progress 0..1 to the eased progress. Every curve gives
// exactly 0 at 0 and exactly 1 at 1, so a tween always lands on its end value.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    // The eased progress for a linear progress t (clamped to 0..1).
    static float Evaluate(Ease ease, float t);
    // The curve's name as scene files write it ("OutQuad"); null for an unknown value.
    static const char* Name(Ease ease);
};

}  // namespace engine
