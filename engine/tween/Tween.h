#pragma once
// The base of value tweens and sequences. A tween runs from the main loop's update phase on the game
// clock (frozen at time scale 0) or, when unscaled, on the real clock; it starts on the frame after
// it was made, waits for its delay, then plays for its duration and completes.
//
// Ending: it completes (on-complete callbacks run, awaiters resume normally) or it is killed without
// completing (awaiters end with OperationCanceled). A tween linked to a scene object is killed
// safely when that object is destroyed. Tweens are owned by the manager while they run; holding the
// returned shared_ptr is only needed to control or await them.

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

template <class T>
class CompletionSource;
class TweenManager;
class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, set before the tween starts.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // Runs on the real clock, ignoring the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRecyclable(bool recyclable);
    // Kills the tween when the object is destroyed (the target factories link their target).
    Tween& SetLink(Handle<SceneObject> object);
    template <class T>
    Tween& SetLink(const Handle<T>& object) {
        return SetLink(Handle<SceneObject>(object.TryGet()));
    }
    // Callbacks replace earlier ones of the same kind.
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Ends the tween; with complete, it first jumps to its end (values and on-complete).
    void Kill(bool complete = false);
    // Jumps to the end: end values, on-complete; killed afterwards when it auto-kills.
    void Complete();
    void Pause();
    void Play();
    // Plays again from the start values (for tweens that do not auto-kill); a killed tween stays killed.
    void Restart();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _nested; }
    // Whether it has passed its delay and taken its start values.
    bool IsStarted() const { return _started; }
    Ease ease() const { return _ease; }
    double delay() const { return _delay; }
    bool unscaled() const { return _unscaled; }
    bool autoKill() const { return _autoKill; }
    bool recyclable() const { return _recyclable; }
    // The playing time without the delay.
    virtual double Duration() const = 0;
    // Seconds played since the delay ended (0 while waiting), at most the duration.
    double Elapsed() const;
    // Elapsed / duration (1 for a zero-length tween that has completed).
    float ElapsedPercentage() const;
    // Whether the linked objects (its own and, for sequences, those of its tweens) still exist.
    virtual bool TargetsAlive() const;
    // Whether the tween is linked to this object.
    bool IsLinkedTo(const SceneObject* object) const;

    // Completes when the tween completes; ends with OperationCanceled when it is killed first.
    Task<void> WaitForCompletion();

protected:
    Tween();
    // Takes the start values (called once, when the delay has passed).
    virtual void OnStartup() {}
    // Applies the state at progress 0..1 of the duration (not yet eased).
    virtual void ApplyProgress(double progress) = 0;
    // Goes back to the start state for Restart.
    virtual void OnRewind() {}
    virtual void OnKilled() {}
    // Drops values and callbacks so that nothing captured outlives the tween's run.
    virtual void ReleaseResources();
    // Back to a fresh state for reuse (the manager calls it on recycled tweens).
    virtual void ResetForReuse();

    // Applies the end state at once without completing (zero-length tweens apply when made).
    void ApplyEndNow();

private:
    friend class TweenManager;
    friend class Sequence;

    // Moves the play head to the time since start (including the delay) and applies it.
    void GotoTime(double time);
    // Advances a tween that runs on its own by the frame's time.
    void Advance(double deltaTime);
    double TotalDuration() const { return _delay + Duration(); }
    void MarkComplete();
    void ApplyDefaults(const struct TweenSettings& settings, unsigned long long frame);
    void SignalKilled();

    Ease _ease = Ease::OutQuad;
    double _delay = 0.0;
    double _position = 0.0;  // time since start, including the delay
    bool _unscaled = false;
    bool _autoKill = true;
    bool _recyclable = false;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _nested = false;
    bool _endApplied = false;
    unsigned long long _createdFrame = 0;
    Handle<SceneObject> _link;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::function<void()> _onUpdate;
    std::shared_ptr<CompletionSource<void>> _completion;
};

}  // namespace engine
