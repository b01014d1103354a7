/*
 * Sources, tokens and registrations share one state, whose mutex guards the cancelled flag and the
 * callback list. Register adds a callback under an id, Reset removes it by that id, and Cancel
 * takes the whole list and runs it.
 */
#include "engine/tasks/Cancellation.h"

#include <utility>

#include "engine/core/Errors.h"

namespace engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Drops the callback held so far before taking over the other one; the self-check keeps a
        // self-move from removing its own callback.
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Reset() {
    if (auto state = _state.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase_if(state->callbacks, [this](const auto& entry) { return entry.first == _id; });
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled) {
            // Ids start at 1, so the 0 of an empty registration matches no entry.
            const auto id = ++_state->lastId;
            _state->callbacks.push_back({id, std::move(callback)});
            return CancellationRegistration(_state, id);
        }
    }
    // Called after the lock is released, because the mutex is not recursive and the callback may
    // use the same token.
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return Token().IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        if (_state->cancelled) return;
        _state->cancelled = true;
        // Taking the list under the lock lets the callbacks run outside it, where they may query
        // the token or reset registrations.
        callbacks.swap(_state->callbacks);
    }
    for (auto& [id, callback] : callbacks) callback();
}

void CancellationTokenSource::Dispose() {
    std::lock_guard lock(_state->mutex);
    _state->callbacks.clear();
}

}  // namespace engine
