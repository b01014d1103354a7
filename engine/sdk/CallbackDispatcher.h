#pragma once
// Delivers a stand-in SDK's callbacks to the app the way the real SDK does: on the main loop (posted
// to the next continuations phase), or on a thread of the SDK's own, one callback after another in
// the order they were raised.
//
// Worker deliveries are handed to the thread from the loop's continuations phase, never earlier, so
// whatever a callback posts back to the loop runs in a later frame, not in the frame that raised it:
// with WaitIdle after each frame, a loop driven by hand sees the same order on every run. They count
// as the loop's outstanding work, so RunUntil waits for them instead of giving up.

#include <functional>
#include <memory>

namespace engine::sdk {

class CallbackDispatcher {
public:
    enum class Mode { MainLoop, WorkerThread };

    explicit CallbackDispatcher(Mode mode);
    // Drops callbacks that have not started and waits for the running one.
    ~CallbackDispatcher();
    CallbackDispatcher(const CallbackDispatcher&) = delete;
    CallbackDispatcher& operator=(const CallbackDispatcher&) = delete;

    Mode mode() const { return _mode; }

    // Call on the main thread. An error a callback throws goes to the log.
    void Dispatch(std::function<void()> callback);
    // Blocks until every callback handed to the thread so far has returned.
    void WaitIdle();

private:
    struct Worker;
    Mode _mode;
    std::shared_ptr<Worker> _worker;
};

}  // namespace engine::sdk
