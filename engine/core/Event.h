#pragma once
// A multicast event. Subscribe returns a Connection that removes the handler when it is destroyed,
// so a subscriber that holds its connections needs no unsubscribe code and is never called after it
// is gone. Release() keeps the handler for the event's life instead.
//
// Copying an event gives an event without handlers: subscriptions belong to the object that made
// them, never to a copy of the event's owner (a template copy starts with no listeners). Moving an
// event moves its handlers.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

namespace event_detail {
// The handler list lives apart from the event, so that a connection outliving its event can tell.
class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual void Remove(SubscriptionId id) = 0;
};
}  // namespace event_detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<event_detail::HandlerListBase> list, SubscriptionId id)
        : _list(std::move(list)), _id(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Removes the handler now; later calls do nothing.
    void Disconnect() {
        if (auto list = _list.lock()) list->Remove(_id);
        Release();
    }
    // Leaves the handler subscribed for as long as the event lives.
    void Release() {
        _list.reset();
        _id = 0;
    }
    bool IsConnected() const { return _id != 0 && !_list.expired(); }

private:
    std::weak_ptr<event_detail::HandlerListBase> _list;
    SubscriptionId _id = 0;
};

// The connections of one subscriber, dropped together.
class Connections {
public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }
    bool Empty() const { return _connections.empty(); }
    std::size_t Size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    // Moving takes the handlers along; their connections still reach them.
    Event(Event&& other) noexcept = default;
    Event& operator=(Event&& other) noexcept = default;

    Connection Subscribe(Handler handler) {
        if (!_list) _list = std::make_shared<List>();
        const SubscriptionId id = ++_list->lastId;
        _list->handlers.push_back({id, std::move(handler)});
        return Connection(_list, id);
    }

    void Clear() {
        if (_list) _list->handlers.clear();
    }
    bool HasSubscribers() const { return _list && !_list->handlers.empty(); }
    std::size_t SubscriberCount() const { return _list ? _list->handlers.size() : 0; }

    // Calls the handlers present when the call starts; handlers may subscribe or disconnect meanwhile,
    // and one disconnected during the call is not called after that.
    void Invoke(Args... args) const {
        if (!_list || _list->handlers.empty()) return;
        // Keeps the list alive if a handler destroys the event's owner.
        std::shared_ptr<List> list = _list;
        // The snapshot buffers are kept per thread and nesting depth, so that a steady frame (which
        // invokes the same events every frame) allocates nothing; a deque keeps outer buffers in place.
        thread_local std::deque<std::vector<Entry>> buffers;
        thread_local std::size_t depth = 0;
        if (buffers.size() <= depth) buffers.emplace_back();
        std::vector<Entry>& snapshot = buffers[depth];
        snapshot.assign(list->handlers.begin(), list->handlers.end());
        struct Release {
            std::vector<Entry>& buffer;
            std::size_t& level;
            ~Release() {
                buffer.clear();
                --level;
            }
        } release{snapshot, ++depth};
        for (const auto& [id, handler] : snapshot) {
            if (list->IsSubscribed(id)) handler(args...);
        }
    }

private:
    using Entry = std::pair<SubscriptionId, Handler>;
    struct List final : event_detail::HandlerListBase {
        std::vector<Entry> handlers;
        SubscriptionId lastId = 0;
        void Remove(SubscriptionId id) override {
            for (auto it = handlers.begin(); it != handlers.end(); ++it) {
                if (it->first == id) {
                    handlers.erase(it);
                    return;
                }
            }
        }
        bool IsSubscribed(SubscriptionId id) const {
            for (const auto& entry : handlers)
                if (entry.first == id) return true;
            return false;
        }
    };
    std::shared_ptr<List> _list;
};

}  // namespace engine
