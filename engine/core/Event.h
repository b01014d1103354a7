#pragma once
// A multicast event: handlers are added with Subscribe and removed with the returned id.

#include <cstddef>
#include <cstdint>
#include <deque>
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
        // The snapshot buffers are kept per thread and nesting depth, so that a steady frame (which
        // invokes the same events every frame) allocates nothing; a deque keeps outer buffers in place.
        thread_local std::deque<std::vector<Entry>> buffers;
        thread_local std::size_t depth = 0;
        if (buffers.size() <= depth) buffers.emplace_back();
        std::vector<Entry>& snapshot = buffers[depth];
        snapshot.assign(_handlers.begin(), _handlers.end());
        struct Release {
            std::vector<Entry>& buffer;
            std::size_t& level;
            ~Release() {
                buffer.clear();
                --level;
            }
        } release{snapshot, ++depth};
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

    using Entry = std::pair<SubscriptionId, Handler>;
    std::vector<Entry> _handlers;
    SubscriptionId _lastId = 0;
};

}  // namespace engine
