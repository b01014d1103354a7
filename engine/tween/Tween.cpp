/*
 * Holds the timing and life cycle that concrete tweens share. Advance and GotoTime move the
 * position, start the tween once its delay is over, pass progress to ApplyProgress and finish in
 * MarkComplete, which may lead to Kill. Callbacks can kill the tween at several points, so the
 * code checks _killed again after running them. Waiters share one completion source, which is
 * created on demand and ends with a result or a cancellation.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

namespace {
// The co_return makes this a coroutine, so the exception ends up in the returned task instead of
// reaching the caller.
Task<void> Canceled() {
    throw OperationCanceled("The tween was killed before it completed.");
    co_return;
}

// Runs a stored callback that may replace or clear itself (or kill its tween) while it runs.
void RunCallback(std::function<void()>& slot, bool keep) {
    if (!slot) return;
    // Moved out first, so that assigning to the slot during the call does not destroy the function
    // being run.
    auto callback = std::move(slot);
    slot = nullptr;
    callback();
    // A callback set during the call wins over the old one.
    if (keep && !slot) slot = std::move(callback);
}
}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    _delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRecyclable(bool recyclable) {
    _recyclable = recyclable;
    return *this;
}

Tween& Tween::SetLink(Handle<SceneObject> object) {
    _link = std::move(object);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

// Time without the delay: position 1.5 with delay 1 and duration 2 gives 0.5, or 25 percent.
double Tween::Elapsed() const {
    return std::clamp(_position - _delay, 0.0, Duration());
}

float Tween::ElapsedPercentage() const {
    const double duration = Duration();
    // Avoids dividing by zero; a zero-length tween is either at 0 or done.
    if (duration <= 0.0) return _complete ? 1.f : 0.f;
    return static_cast<float>(Elapsed() / duration);
}

// A tween without a link counts as alive.
bool Tween::TargetsAlive() const {
    return !_link.IsSet() || _link.IsAlive();
}

bool Tween::IsLinkedTo(const SceneObject* object) const {
    return object && _link.IsSet() && _link.Owner() == object;
}

void Tween::ApplyDefaults(const TweenSettings& settings, unsigned long long frame) {
    _ease = settings.defaultEase;
    _autoKill = settings.defaultAutoKill;
    _recyclable = settings.defaultRecyclable;
    _createdFrame = frame;
}

// Example: delay 1, duration 2 and time 2 give local time 1 and progress 0.5. The position never
// moves back here, but progress follows the given time, so a sequence whose ease swings back can
// still lower a child's value. An infinite time means the end.
void Tween::GotoTime(double time) {
    if (_killed || _complete) return;
    _position = std::max(_position, std::min(time, TotalDuration()));
    const double local = time - _delay;
    if (local < 0.0) return;
    // OnStartup waits until the delay is over, so start values are those of that moment.
    if (!_started) {
        _started = true;
        OnStartup();
    }
    const double duration = Duration();
    const bool reachedEnd = local >= duration;
    // A zero-length tween applied when it was made does not apply again: the value may have moved since.
    if (!(_endApplied && duration <= 0.0))
        ApplyProgress(reachedEnd || duration <= 0.0 ? 1.0 : local / duration);
    if (_killed) return;  // a setter or nested callback may kill the tween
    RunCallback(_onUpdate, true);
    if (reachedEnd && !_killed) MarkComplete();
}

void Tween::Advance(double deltaTime) {
    GotoTime(_position + deltaTime);
}

// Shows the end value without completing: the position stays put and the completion callback waits
// for a later GotoTime.
void Tween::ApplyEndNow() {
    if (_killed || _complete) return;
    if (!_started) {
        _started = true;
        OnStartup();
    }
    ApplyProgress(1.0);
    _endApplied = true;
}

// The state is set before the callback, so the callback sees a completed tween, and waiters are
// signalled after it. Nested tweens stay alive here because their sequence may rewind them.
void Tween::MarkComplete() {
    _complete = true;
    _position = TotalDuration();
    RunCallback(_onComplete, true);
    if (_completion) _completion->TrySetResult();
    if (_autoKill && !_nested && !_killed) Kill(false);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && !_complete) {
        const bool autoKill = _autoKill;
        _autoKill = false;  // the kill below ends it; completing must not kill it twice
        GotoTime(std::numeric_limits<double>::infinity());
        _autoKill = autoKill;
        // A callback run while completing may already have killed the tween.
        if (_killed) return;
    }
    // Set before the callbacks, so a nested call to Kill returns at once and the kill callback
    // runs only once.
    _killed = true;
    _playing = false;
    OnKilled();
    RunCallback(_onKill, false);
    SignalKilled();
}

void Tween::SignalKilled() {
    // A completed tween has already given its waiters a result.
    if (_completion && !_complete) _completion->TrySetCanceled();
}

void Tween::Complete() {
    if (_killed || _complete || _nested) return;
    GotoTime(std::numeric_limits<double>::infinity());
}

// Only sets the flag: Advance and GotoTime do not look at it, so whoever drives the tween must.
void Tween::Pause() {
    _playing = false;
}

void Tween::Play() {
    if (!_killed) _playing = true;
}

// _started stays set, so OnStartup does not run again and the replay uses the start values taken
// the first time.
void Tween::Restart() {
    if (_killed || _nested) return;
    if (_started) OnRewind();
    _position = 0.0;
    _complete = false;
    _playing = true;
    _endApplied = false;
    // A finished source cannot signal a second run; a pending one is kept, so its waiters get the
    // result of the new run.
    if (_completion && _completion->IsCompleted()) _completion.reset();
}

Task<void> Tween::WaitForCompletion() {
    // Checked before _killed, because an auto-killed tween is both, and its waiters should see
    // success.
    if (_complete) return CompletedTask();
    if (_killed) return Canceled();
    if (!_completion) _completion = std::make_shared<CompletionSource<void>>();
    return _completion->GetTask();
}

// Drops callbacks and the link, and with them whatever they keep alive. The completion source is
// left for ResetForReuse.
void Tween::ReleaseResources() {
    _onComplete = nullptr;
    _onKill = nullptr;
    _onUpdate = nullptr;
    _link.Reset();
}

// A reused tween must look new, so a field added to the class needs its reset here as well.
void Tween::ResetForReuse() {
    ReleaseResources();
    _ease = Ease::OutQuad;
    _delay = 0.0;
    _position = 0.0;
    _unscaled = false;
    _autoKill = true;
    _recyclable = false;
    _playing = true;
    _started = false;
    _complete = false;
    _killed = false;
    _nested = false;
    _endApplied = false;
    _completion.reset();
}

}  // namespace engine
