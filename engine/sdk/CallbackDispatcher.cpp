/*
 * Carries callbacks from the main thread either to a later point of the loop or, through a post on
 * the loop, to a queue that one worker thread empties in order. Dispatch counts a worker delivery
 * as outstanding work and Finish takes the count back once it has run or been dropped. The
 * worker's mutex guards the queue and the two flags, which WaitIdle and Stop use as well.
 */
#include "engine/sdk/CallbackDispatcher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"

namespace engine::sdk {
namespace {
void RunLogged(const std::function<void()>& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// The loop may already be gone when the app quits with callbacks in flight.
void Finish(MainLoop* loop) {
    if (loop && MainLoop::TryCurrent() == loop) loop->RemoveOutstandingWork();
}
}  // namespace

struct CallbackDispatcher::Worker : std::enable_shared_from_this<Worker> {
    struct Item {
        std::function<void()> callback;
        MainLoop* loop;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Item> queue;
    // Set under the same lock as the pop and cleared after the clean-up, so WaitIdle cannot
    // mistake an item being run for an idle worker.
    bool busy = false;
    bool stopping = false;
    std::thread thread;

    void Enqueue(Item item) {
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                Finish(item.loop);
                return;
            }
            queue.push_back(std::move(item));
            // The thread starts with the first item, so a dispatcher that delivers nothing has
            // none. It owns a share of the worker, which keeps the mutex and queue alive while
            // Work runs.
            if (!thread.joinable()) thread = std::thread([self = shared_from_this()] { self->Work(); });
        }
        wake.notify_one();
    }

    void Work() {
        for (;;) {
            Item item;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) break;
                item = std::move(queue.front());
                queue.pop_front();
                busy = true;
            }
            RunLogged(item.callback);
            // What the callback holds (ad objects, the SDK itself) is released on the main thread.
            if (item.loop && MainLoop::TryCurrent() == item.loop)
                item.loop->Post([keep = std::move(item.callback)] {});
            // A moved-from function may still hold something; clearing it here settles that before
            // busy turns false.
            item.callback = nullptr;
            Finish(item.loop);
            {
                std::lock_guard lock(mutex);
                busy = false;
            }
            idle.notify_all();
        }
        idle.notify_all();
    }

    void Stop() {
        std::deque<Item> dropped;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            // Taking the waiting items out under the lock means they never start; their work
            // counts are taken back below, once the thread has been dealt with.
            dropped.swap(queue);
        }
        wake.notify_all();
        if (thread.joinable()) {
            // The last owner may let go on this very thread; it then ends on its own.
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
        for (auto& item : dropped) Finish(item.loop);
    }
};

CallbackDispatcher::CallbackDispatcher(Mode mode) : _mode(mode) {
    if (_mode == Mode::WorkerThread) _worker = std::make_shared<Worker>();
}

CallbackDispatcher::~CallbackDispatcher() {
    if (_worker) _worker->Stop();
}

void CallbackDispatcher::Dispatch(std::function<void()> callback) {
    MainLoop& loop = MainLoop::Current();
    if (_mode == Mode::MainLoop) {
        loop.Post([cb = std::move(callback)] { RunLogged(cb); });
        return;
    }
    // Counted before the post, so the hand-over itself already keeps the loop waiting.
    loop.AddOutstandingWork();
    // The weak pointer lets this post outlive the dispatcher; the callback is then dropped and
    // just the count is settled.
    loop.Post([weak = std::weak_ptr<Worker>(_worker), cb = std::move(callback), l = &loop]() mutable {
        if (auto worker = weak.lock())
            worker->Enqueue({std::move(cb), l});
        else
            Finish(l);
    });
}

void CallbackDispatcher::WaitIdle() {
    if (!_worker) return;
    std::unique_lock lock(_worker->mutex);
    _worker->idle.wait(lock, [this] { return _worker->queue.empty() && !_worker->busy; });
}

}  // namespace engine::sdk
