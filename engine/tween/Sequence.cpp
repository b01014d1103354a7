/*
 * Keeps child tweens and callbacks with their positions on one timeline and drives them from the
 * sequence's own progress. The building methods validate first and then place, so a rejected call
 * leaves the timeline as it was. During play ApplyProgress turns progress into a timeline time and
 * hands each child its local time; rewinding, killing and releasing are passed on to the children
 * in the same way.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/tasks/CompletionSource.h"

namespace engine {

// Pass null when no tween is being added, as for intervals and callbacks; then only the sequence's
// own state is checked.
void Sequence::CheckCanChange(const std::shared_ptr<Tween>* tween) const {
    if (!IsActive()) throw InvalidOperation("A killed sequence cannot be changed.");
    if (IsStarted() || IsComplete())
        throw InvalidOperation("A sequence cannot be changed once it has started.");
    if (!tween) return;
    if (!*tween) throw ArgumentError("A sequence cannot take an empty tween.");
    const Tween& t = **tween;
    if (&t == this) throw ArgumentError("A sequence cannot contain itself.");
    if (!t.IsActive()) throw ArgumentError("A killed tween cannot be added to a sequence.");
    if (t.IsNested()) throw ArgumentError("The tween already belongs to a sequence.");
    if (t.IsStarted() || t.IsComplete())
        throw ArgumentError("A tween that has started cannot be added to a sequence.");
    // A cycle would make the recursive walks endless and the shared pointers keep each other
    // alive.
    if (auto* nested = dynamic_cast<const Sequence*>(&t); nested && nested->Contains(*this))
        throw ArgumentError("A sequence cannot contain a sequence that contains it.");
}

// Searches nested sequences at any depth and compares by identity.
bool Sequence::Contains(const Tween& tween) const {
    for (const auto& child : _children) {
        if (child.tween.get() == &tween) return true;
        if (auto* nested = dynamic_cast<const Sequence*>(child.tween.get());
            nested && nested->Contains(tween))
            return true;
    }
    return false;
}

// The child's length is read once, here, so changing its delay or duration afterwards does not
// move the end of the sequence. Marking it nested makes its own Complete and Restart do nothing
// and keeps it from killing itself when it ends.
void Sequence::Place(std::shared_ptr<Tween> tween, double start) {
    tween->_nested = true;
    tween->_playing = true;
    _lastStart = start;
    _duration = std::max(_duration, start + tween->TotalDuration());
    _children.push_back({std::move(tween), start});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    CheckCanChange(&tween);
    Place(std::move(tween), _duration);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    CheckCanChange(&tween);
    Place(std::move(tween), _lastStart);
    return *this;
}

Sequence& Sequence::Insert(double position, std::shared_ptr<Tween> tween) {
    CheckCanChange(&tween);
    Place(std::move(tween), std::max(0.0, position));
    return *this;
}

// Example: with one tween of 2 s at 0, prepending one of 1 s moves the old tween to 1 and makes
// the duration 3. Place then sets the last start to 0, so a following Join runs beside the
// prepended tween.
Sequence& Sequence::Prepend(std::shared_ptr<Tween> tween) {
    CheckCanChange(&tween);
    const double shift = tween->TotalDuration();
    for (auto& child : _children) child.start += shift;
    for (auto& callback : _callbacks) callback.position += shift;
    _duration += shift;
    Place(std::move(tween), 0.0);
    return *this;
}

// Leaves the last start alone: after a 2 s tween and a 1 s interval, Append places at 3 but Join
// still places at 0.
Sequence& Sequence::AppendInterval(double seconds) {
    CheckCanChange(nullptr);
    _duration += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    CheckCanChange(nullptr);
    const double shift = std::max(0.0, seconds);
    for (auto& child : _children) child.start += shift;
    for (auto& callback : _callbacks) callback.position += shift;
    // Keeps Join lined up with the last placed tween, which has just moved.
    _lastStart += shift;
    _duration += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(double position, std::function<void()> callback) {
    CheckCanChange(nullptr);
    const double at = std::max(0.0, position);
    _callbacks.push_back({std::move(callback), at, false});
    // A callback placed past the last tween lengthens the sequence, so that its position can be
    // reached.
    _duration = std::max(_duration, at);
    return *this;
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    // Killed children are skipped: their targets no longer matter to the sequence.
    for (const auto& child : _children)
        if (child.tween->IsActive() && !child.tween->TargetsAlive()) return false;
    return true;
}

void Sequence::ApplyProgress(double progress) {
    const bool atEnd = progress >= 1.0;
    const double time =
        _duration * static_cast<double>(Easing::Evaluate(ease(), static_cast<float>(progress)));
    // A setter or callback may kill the sequence meanwhile.
    for (std::size_t i = 0; i < _children.size() && IsActive(); ++i) {
        Tween& child = *_children[i].tween;
        // At the end each child is sent to its own full length, so rounding in the eased time
        // cannot leave one unfinished.
        if (atEnd)
            child.GotoTime(child.TotalDuration());
        else if (time >= _children[i].start)
            child.GotoTime(time - _children[i].start);
    }
    for (std::size_t i = 0; i < _callbacks.size() && IsActive(); ++i) {
        Callback& callback = _callbacks[i];
        if (callback.fired || (!atEnd && time < callback.position)) continue;
        // Set before the call, so an action that completes the sequence does not run itself again.
        callback.fired = true;
        if (callback.action) callback.action();
    }
}

void Sequence::OnRewind() {
    // Later tweens first, so that the earliest start values are the ones left standing.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        Tween& child = *it->tween;
        // A child the timeline never reached has no start values to go back to.
        if (child._started) child.OnRewind();
        child._position = 0.0;
        // Needed for replay, as GotoTime ignores a completed tween.
        child._complete = false;
        child._playing = true;
        // Only a finished completion is dropped; a pending one keeps its waiters for the next run.
        if (child._completion && child._completion->IsCompleted()) child._completion.reset();
    }
    for (auto& callback : _callbacks) callback.fired = false;
}

// Runs before the sequence's own kill callback, so the children's kill callbacks come first.
void Sequence::OnKilled() {
    for (auto& child : _children) child.tween->Kill(false);
}

void Sequence::ReleaseResources() {
    Tween::ReleaseResources();
    for (auto& child : _children) child.tween->ReleaseResources();
    for (auto& callback : _callbacks) callback.action = nullptr;
}

void Sequence::ResetForReuse() {
    // Must come before the clearing: the base calls the virtual ReleaseResources, which still
    // walks the children to release theirs.
    Tween::ResetForReuse();
    _children.clear();
    _callbacks.clear();
    _duration = 0.0;
    _lastStart = 0.0;
}

}  // namespace engine
