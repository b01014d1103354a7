#pragma once
// A multicast event: handlers are added with Subscribe and removed with the returned id.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = ++_lastId;
        _handlers.push_back({id, std::move(handler)});
        return id;
    }

    // Removes one handler; unknown ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (it->first == id) {
                _handlers.erase(it);
                return;
            }
        }
    }

    void Clear() { _handlers.clear(); }
    bool HasSubscribers() const { return !_handlers.empty(); }
    std::size_t SubscriberCount() const { return _handlers.size(); }

    // Calls the handlers present when the call starts; handlers may subscribe or unsubscribe meanwhile.
    void Invoke(Args... args) const {
        if (_handlers.empty()) return;
        const auto snapshot = _handlers;
        for (const auto& [id, handler] : snapshot) {
            if (IsSubscribed(id)) handler(args...);
        }
    }

private:
    bool IsSubscribed(SubscriptionId id) const {
        for (const auto& entry : _handlers)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<SubscriptionId, Handler>> _handlers;
    SubscriptionId _lastId = 0;
};

}  // namespace engine
