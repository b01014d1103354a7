#pragma once
// A multicast event that may be raised on one thread while handlers are added or removed on another:
// the stand-in of the first ad network raises its ad events on its callback thread, as the real one
// does, while the app subscribes on the main thread.

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine::sdk {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        std::lock_guard lock(_mutex);
        const SubscriptionId id = ++_lastId;
        _handlers.emplace_back(id, std::move(handler));
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.clear();
    }

    bool HasSubscribers() const {
        std::lock_guard lock(_mutex);
        return !_handlers.empty();
    }

    // Calls the handlers present when the call starts and still subscribed when their turn comes.
    void Invoke(Args... args) const {
        std::vector<std::pair<SubscriptionId, Handler>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _handlers;
        }
        for (const auto& [id, handler] : snapshot)
            if (IsSubscribed(id)) handler(args...);
    }

private:
    bool IsSubscribed(SubscriptionId id) const {
        std::lock_guard lock(_mutex);
        for (const auto& entry : _handlers)
            if (entry.first == id) return true;
        return false;
    }

    mutable std::mutex _mutex;
    std::vector<std::pair<SubscriptionId, Handler>> _handlers;
    SubscriptionId _lastId = 0;
};

}  // namespace engine::sdk
