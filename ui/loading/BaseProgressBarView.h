#pragma once
#include "engine/scene/Field.h"
// A progress display that receives float progress (Report) and can animate itself: filling up to a
// value over a duration, or emptying to zero, frame by frame on the game clock, with pause and
// resume. Derived views say how a value is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace ui {

class BaseProgressBarView : public engine::Component {
public:
    static constexpr float Epsilon = 0.1f;

    // A copy takes the flags; it runs no animation.

    bool canAnimate = false;
    bool canAnimateToZero = false;
    bool isComplete = false;

    // Shows a progress value (capped at 1).
    virtual void Report(float value) = 0;
    // Shows a value on the way down (floored at 0).
    virtual void ReportToZero(float value) = 0;

    // Fills from the remembered ratio up to `value`, at the rate `value` / `duration` per second.
    engine::Task<void> Animate(float duration, float value);
    // Empties from `currentValue` to 0 over `duration` seconds.
    engine::Task<void> AnimateToZero(float duration, float currentValue);
    // Each running loop stops at its next step.
    void PauseAnimation() { canAnimate = false; }
    void PauseAnimationToZero() { canAnimateToZero = false; }
    // Goes on filling from where a paused fill stopped, towards the same value at the same rate,
    // so that it ends when it would have; without a paused fill it only allows animating again.
    void ResumeAnimation();
    // Goes on emptying from where it stopped, with the time that was left.
    void ResumeAnimationToZero();

    float currentRatio() const { return _currentRatio; }
    float currentDuration() const { return _currentDuration; }

protected:
    float _currentRatio{};
    float _currentDuration{};

private:
    static engine::Task<void> Fill(engine::Handle<BaseProgressBarView> self, float ratio, float value,
                                   float rate);
    static engine::Task<void> Empty(engine::Handle<BaseProgressBarView> self, float duration,
                                    float currentValue);

    // Where a paused fill stopped.
    bool _hasPausedFill{};
    float _pausedRatio{};
    float _pausedValue{};
    float _pausedRate{};
};

}  // namespace ui
