/*
 * Drives a progress display with two coroutine loops, one filling and one emptying, each ruled by
 * its own flag. A public call sets the flag and starts a loop, which steps a local ratio once a
 * frame and hands it to the derived view. The loop ends when the target is reached, the flag is
 * cleared or the view is gone, and a surviving view then gets the state that a resume reads.
 */
#include "ui/loading/BaseProgressBarView.h"

#include "engine/core/MainLoop.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"

namespace ui {

namespace {
float FrameTime() {
    return static_cast<float>(engine::MainLoop::Current().GameClock().DeltaTime());
}
}  // namespace

engine::Task<void> BaseProgressBarView::Animate(float duration, float value) {
    canAnimate = true;
    // A new fill drops the stop left by an earlier pause, so a later resume cannot go back to it.
    _hasPausedFill = false;
    if (duration <= 0.f) {
        // No time to fill in: show the value at once.
        Report(value);
        canAnimate = false;
        _currentRatio = 0.f;
        return engine::CompletedTask();
    }
    // The rate comes from the whole value, not the part left: 0.8 over 2 s is 0.4 per second, so a
    // start at 0.4 takes 1 s.
    return Fill(engine::KeepAlive(*this), _currentRatio, value, value / duration);
}

engine::Task<void> BaseProgressBarView::Fill(engine::Handle<BaseProgressBarView> self, float ratio,
                                             float value, float rate) {
    // The view may be destroyed between frames; the loop then just ends.
    while (BaseProgressBarView* view = self.TryGet()) {
        if (!(ratio < value && view->canAnimate)) break;
        view->_currentRatio = ratio;
        ratio += FrameTime() * rate;
        view->Report(ratio);
        co_await engine::YieldFrame();
    }
    BaseProgressBarView* view = self.TryGet();
    if (!view) co_return;
    if (ratio < value) {
        // Paused before the end: remember where, so that a resume goes on from there.
        view->_hasPausedFill = true;
        // Kept apart from _currentRatio, which is reset to 0 below.
        view->_pausedRatio = ratio;
        view->_pausedValue = value;
        view->_pausedRate = rate;
    }
    view->canAnimate = false;
    view->_currentRatio = 0.f;
}

void BaseProgressBarView::ResumeAnimation() {
    // If the loop has not yet noticed the pause, no stop is stored and this flag alone lets it go
    // on.
    canAnimate = true;
    if (!_hasPausedFill) return;
    _hasPausedFill = false;
    Fill(engine::KeepAlive(*this), _pausedRatio, _pausedValue, _pausedRate).Forget();
}

engine::Task<void> BaseProgressBarView::AnimateToZero(float duration, float currentValue) {
    canAnimateToZero = true;
    isComplete = false;
    // From a start of 0 the loop never steps, and this 0 marks the bar complete.
    _currentRatio = currentValue;
    return Empty(engine::KeepAlive(*this), duration, currentValue);
}

engine::Task<void> BaseProgressBarView::Empty(engine::Handle<BaseProgressBarView> self, float duration,
                                              float currentValue) {
    float remaining = duration;
    float ratio = currentValue;
    // With no time left the first step empties it completely.
    const bool instant = duration <= 0.f;
    // Emptying 0.8 over 2 s gives 0.4 per second, so a 0.1 s frame takes off 0.04.
    const float rate = instant ? 0.f : currentValue / duration;
    while (BaseProgressBarView* view = self.TryGet()) {
        if (!(ratio > 0.f && view->canAnimateToZero)) break;
        view->_currentRatio = ratio;
        const float frame = FrameTime();
        remaining -= frame;
        ratio = instant ? 0.f : ratio - frame * rate;
        view->ReportToZero(ratio);
        co_await engine::YieldFrame();
    }
    BaseProgressBarView* view = self.TryGet();
    if (!view) co_return;
    view->canAnimateToZero = false;
    view->_currentDuration = remaining;
    if (view->_currentRatio < Epsilon) view->isComplete = true;
}

void BaseProgressBarView::ResumeAnimationToZero() {
    canAnimateToZero = true;
    AnimateToZero(_currentDuration, _currentRatio).Forget();
}

}  // namespace ui
