#pragma once
// A widget event with listeners that can be added, removed one by one (by the id AddListener
// returned) or all at once, as buttons, toggles and scroll views expose them.

#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = typename Event<Args...>::Handler;
    SubscriptionId AddListener(Listener listener) { return _event.Subscribe(std::move(listener)); }
    void RemoveListener(SubscriptionId id) { _event.Unsubscribe(id); }
    void RemoveAllListeners() { _event.Clear(); }
    std::size_t ListenerCount() const { return _event.SubscriberCount(); }
    void Invoke(Args... args) const { _event.Invoke(args...); }

private:
    Event<Args...> _event;
};

}  // namespace engine
