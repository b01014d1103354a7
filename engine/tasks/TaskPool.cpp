/*
 * Runs queued actions on a fixed set of threads that share one queue under one mutex. Enqueue adds
 * an action and wakes a worker, which takes the action at the front and runs it with the mutex
 * released, so actions start in queue order but may overlap.
 */
#include "engine/tasks/TaskPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class WorkerPool {
public:
    WorkerPool() {
        // hardware_concurrency may report 0; the clamp turns that into 2 workers, and 16 into 8.
        const int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
        for (int i = 0; i < n; ++i) _threads.emplace_back([this] { Work(); });
    }
    // Actions already queued still run: a worker leaves only once the queue is empty, and join
    // waits for that.
    ~WorkerPool() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }
    void Enqueue(std::function<void()> action) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(action));
        }
        _wake.notify_one();
    }
    int Count() const { return static_cast<int>(_threads.size()); }

private:
    void Work() {
        for (;;) {
            std::function<void()> action;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_queue.empty()) return;
                action = std::move(_queue.front());
                _queue.pop_front();
            }
            // Called without the lock, so other threads can queue and take work meanwhile.
            action();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

}  // namespace

void TaskPool::Enqueue(std::function<void()> action) {
    Pool().Enqueue(std::move(action));
}
int TaskPool::WorkerCount() {
    return Pool().Count();
}

}  // namespace engine
