/*
 * Drives frames: Step advances both clocks and walks the phases in a fixed order, and the
 * continuations phase resumes parked coroutines, fires due timers and runs posted actions. Parked
 * handles and timers have no lock and belong to the main thread; other threads go through the
 * mailbox, which has its own mutex and is shared so that it can outlive the loop. Each loop
 * remembers the one it replaced and restores it when destroyed, so nested loops must end in
 * reverse order.
 */
#include "engine/core/MainLoop.h"

#include <atomic>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<MainLoop*> g_current{nullptr};
}

struct MainLoop::Mailbox {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> queue;
    bool closed = false;
};

MainLoop::MainLoop()
    : _mailbox(std::make_shared<Mailbox>()), _thread(std::this_thread::get_id()), _previous(g_current.exchange(this)) {}

MainLoop::~MainLoop() {
    // Work that ends later finds the mailbox closed; what waits in it now is never run.
    std::vector<std::function<void()>> dropped;
    {
        // The waiting actions are swapped out and destroyed after the lock is released: what they
        // captured may post again as it dies, and PostTo takes this same mutex.
        std::lock_guard lock(_mailbox->mutex);
        _mailbox->closed = true;
        dropped.swap(_mailbox->queue);
    }
    // Coroutines parked for the next frame belong to tasks that will never finish now; their
    // frames are owned by their Task objects, so they are only forgotten here.
    g_current.store(_previous);
}

MainLoop& MainLoop::Current() {
    MainLoop* loop = g_current.load();
    if (!loop) throw InvalidOperation("No main loop is running.");
    return *loop;
}

MainLoop* MainLoop::TryCurrent() {
    return g_current.load();
}

bool MainLoop::OnMainThread() {
    MainLoop* loop = g_current.load();
    return loop && loop->_thread == std::this_thread::get_id();
}

Connection MainLoop::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    return _phaseHandlers[phase].Subscribe(std::move(handler));
}

void MainLoop::Step(double realSeconds) {
    ++_frame;
    _real.Advance(realSeconds);
    // At a time scale of 0.5, a step of 0.02 s moves the game clock by 0.01 s; at 0 game timers
    // stand still while real ones go on.
    _game.Advance(realSeconds * _timeScale);

    for (FramePhase phase : {FramePhase::Input, FramePhase::Update, FramePhase::Continuations,
                             FramePhase::LateUpdate, FramePhase::Destroy, FramePhase::Render}) {
        _phase = phase;
        // Built-in continuations run before the handlers subscribed to the same phase.
        if (phase == FramePhase::Continuations) RunContinuations();
        auto it = _phaseHandlers.find(phase);
        if (it != _phaseHandlers.end()) it->second.Invoke();
    }
    Input::EndFrame();  // a key press is seen in exactly one frame
    _phase = FramePhase::Input;
}

void MainLoop::RunContinuations() {
    // Only what was waiting when the phase began runs now; what these resume schedules runs next frame.
    auto frames = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto handle : frames) handle.resume();

    RunDueTimers(_gameTimers, _game);
    RunDueTimers(_realTimers, _real);

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_mailbox->mutex);
        posted.swap(_mailbox->queue);
    }
    for (auto& action : posted) action();
}

// Due timers are all taken out before any action runs, so an action that adds an already due timer
// on this clock waits for the next frame instead of looping here. They leave the index as well, so
// from then on CancelTimer returns false for them.
void MainLoop::RunDueTimers(TimerMap& timers, const Clock& clock) {
    std::vector<std::function<void()>> due;
    while (!timers.empty() && timers.begin()->first.first <= clock.Time()) {
        auto node = timers.extract(timers.begin());
        _timerIndex.erase(node.key().second);
        due.push_back(std::move(node.mapped()));
    }
    for (auto& action : due) action();
}

void MainLoop::ResumeNextFrame(std::coroutine_handle<> handle) {
    _nextFrame.push_back(handle);
}

// The key pairs the due time with an ever-growing id, so equal due times fire in the order they
// were added: ids 3 and 5, both due at 2.0, run as 3, then 5.
TimerId MainLoop::AddTimer(ClockKind clock, double dueTime, std::function<void()> action) {
    const TimerId id = ++_lastTimer;
    (clock == ClockKind::Game ? _gameTimers : _realTimers)
        .emplace(std::make_pair(dueTime, id), std::move(action));
    _timerIndex[id] = {clock, dueTime};
    return id;
}

bool MainLoop::CancelTimer(TimerId id) {
    auto it = _timerIndex.find(id);
    if (it == _timerIndex.end()) return false;
    auto& timers = it->second.first == ClockKind::Game ? _gameTimers : _realTimers;
    // The index supplies the due time needed to rebuild the exact key; the unique id in it limits
    // the erase to one timer.
    timers.erase(std::make_pair(it->second.second, id));
    _timerIndex.erase(it);
    return true;
}

void MainLoop::Post(std::function<void()> action) {
    PostTo(_mailbox, std::move(action));
}

void MainLoop::PostTo(const std::shared_ptr<Mailbox>& mailbox, std::function<void()> action) {
    {
        std::lock_guard lock(mailbox->mutex);
        if (mailbox->closed) return;  // the action dies outside the lock, with `action`
        mailbox->queue.push_back(std::move(action));
    }
    // Notified after unlocking, so a woken waiter does not run straight into a held mutex.
    mailbox->posted.notify_all();
}

bool MainLoop::WaitForPosted(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mailbox->mutex);
    // The predicate covers spurious wake-ups and actions posted before the wait began; the actions
    // stay queued until continuations run.
    return _mailbox->posted.wait_for(lock, timeout, [this] { return !_mailbox->queue.empty(); });
}

bool MainLoop::HasPendingWork() {
    if (!_nextFrame.empty() || HasPendingTimers() || _outstanding.load() > 0) return true;
    std::lock_guard lock(_mailbox->mutex);
    return !_mailbox->queue.empty();
}

bool MainLoop::HasFrameWork() {
    if (!_nextFrame.empty() || _outstanding.load() > 0) return true;
    std::lock_guard lock(_mailbox->mutex);
    return !_mailbox->queue.empty();
}

double MainLoop::NextTimerDue(ClockKind clock) const {
    const TimerMap& timers = clock == ClockKind::Game ? _gameTimers : _realTimers;
    return timers.empty() ? std::numeric_limits<double>::infinity() : timers.begin()->first.first;
}

// Only records the request: a Step in progress runs to its end, and a later call replaces the exit
// code.
void MainLoop::RequestQuit(int exitCode) {
    _quitRequested = true;
    _exitCode = exitCode;
}

}  // namespace engine
