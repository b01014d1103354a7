#include "engine/tasks/TaskPool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Never destroyed: a worker still busy with work that may be abandoned when the process exits must
// not be waited for, and it may still touch the pool until the process ends.
class WorkerPool {
public:
    WorkerPool() {
        _count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
        for (int i = 0; i < _count; ++i) std::thread([this] { Work(); }).detach();
    }
    void Enqueue(std::function<void()> action, bool mayBeAbandoned) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;  // the process is ending
            _queue.push_back({std::move(action), mayBeAbandoned});
        }
        _wake.notify_one();
    }
    // Drops the queued work that may be abandoned, runs the queued rest here (every worker may be busy
    // with abandoned work), and waits for the rest under way.
    void Finish() {
        std::deque<Item> dropped, kept;
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            for (auto& item : _queue) (item.mayBeAbandoned ? dropped : kept).push_back(std::move(item));
            _queue.clear();
        }
        dropped.clear();
        for (auto& item : kept) {
            try {
                item.action();
            } catch (...) {
                // The process is ending; the work's own error handling has had its chance.
            }
        }
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _busyKept == 0; });
    }
    int Count() const { return _count; }

private:
    struct Item {
        std::function<void()> action;
        bool mayBeAbandoned = false;
    };

    void Work() {
        for (;;) {
            Item item;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return !_queue.empty(); });
                item = std::move(_queue.front());
                _queue.pop_front();
                if (!item.mayBeAbandoned) ++_busyKept;
            }
            item.action();
            item.action = nullptr;
            if (!item.mayBeAbandoned) {
                std::lock_guard lock(_mutex);
                --_busyKept;
            }
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Item> _queue;
    int _busyKept = 0;
    bool _stopping = false;
    int _count = 0;
};

WorkerPool& Pool() {
    static WorkerPool* pool = [] {
        auto* made = new WorkerPool;
        std::atexit([] { TaskPool::FinishAtExit(); });
        return made;
    }();
    return *pool;
}

}  // namespace

void TaskPool::Enqueue(std::function<void()> action, Abandon abandon) {
    Pool().Enqueue(std::move(action), abandon == Abandon::Allowed);
}
int TaskPool::WorkerCount() {
    return Pool().Count();
}
void TaskPool::FinishAtExit() {
    Pool().Finish();
}

}  // namespace engine
