#pragma once
// A multicast event that may be raised on one thread while handlers are added or removed on another
// (the log, the analytics stand-in, the first ad network's stand-in, which raises its ad events on its
// callback thread as the real one does). Subscribe returns a Connection, as for Event.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class ThreadSafeEvent {
public:
    using Handler = std::function<void(Args...)>;

    ThreadSafeEvent() = default;
    ThreadSafeEvent(const ThreadSafeEvent&) = delete;
    ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

    Connection Subscribe(Handler handler) {
        std::lock_guard lock(_list->mutex);
        const SubscriptionId id = ++_list->lastId;
        _list->handlers.emplace_back(id, std::move(handler));
        return Connection(_list, id);
    }

    void Clear() {
        std::lock_guard lock(_list->mutex);
        _list->handlers.clear();
    }

    bool HasSubscribers() const {
        std::lock_guard lock(_list->mutex);
        return !_list->handlers.empty();
    }

    // Calls the handlers present when the call starts and still subscribed when their turn comes.
    void Invoke(Args... args) const {
        std::shared_ptr<List> list = _list;
        std::vector<std::pair<SubscriptionId, Handler>> snapshot;
        {
            std::lock_guard lock(list->mutex);
            snapshot = list->handlers;
        }
        for (const auto& [id, handler] : snapshot)
            if (list->IsSubscribed(id)) handler(args...);
    }

private:
    struct List final : event_detail::HandlerListBase {
        mutable std::mutex mutex;
        std::vector<std::pair<SubscriptionId, Handler>> handlers;
        SubscriptionId lastId = 0;
        void Remove(SubscriptionId id) override {
            std::lock_guard lock(mutex);
            std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
        }
        bool IsSubscribed(SubscriptionId id) const {
            std::lock_guard lock(mutex);
            for (const auto& entry : handlers)
                if (entry.first == id) return true;
            return false;
        }
    };
    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace engine
