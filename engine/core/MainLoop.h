#pragma once
// The frame driver. One frame runs, in order: input, update, continuations (awaited frames, due
// delays, work posted from other threads), late update, end-of-frame destruction, rendering.
// Subsystems hook into the phases; nothing here knows what a scene or a window is.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace engine {

enum class FramePhase { Input, Update, Continuations, LateUpdate, Destroy, Render };

using TimerId = std::uint64_t;

class MainLoop {
public:
    // The loop made on a thread becomes the current loop; that thread is the main thread.
    MainLoop();
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The current loop; throws InvalidOperation when there is none.
    static MainLoop& Current();
    static MainLoop* TryCurrent();
    // True on the thread that made the current loop (false when there is no loop).
    static bool OnMainThread();

    // Runs one frame after advancing the real clock by realSeconds (the game clock by that × time scale).
    void Step(double realSeconds);
    std::uint64_t FrameCount() const { return _frame; }
    FramePhase CurrentPhase() const { return _phase; }

    Clock& GameClock() { return _game; }
    Clock& RealClock() { return _real; }
    Clock& ClockOf(ClockKind kind) { return kind == ClockKind::Game ? _game : _real; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0.0 ? 0.0 : scale; }

    // Subsystems' per-phase work (the scene's update, the renderer, the input pump).
    // The handler runs in its phase every frame until the connection is dropped.
    Connection AddPhaseHandler(FramePhase phase, std::function<void()> handler);

    // Resumes the coroutine in the continuations phase of the next frame.
    void ResumeNextFrame(std::coroutine_handle<> handle);
    // Calls the action in the continuations phase once the clock has reached the due time.
    TimerId AddTimer(ClockKind clock, double dueTime, std::function<void()> action);
    // Removes a timer that has not fired; false when it already fired or never existed.
    bool CancelTimer(TimerId id);
    bool HasPendingTimers() const { return !_gameTimers.empty() || !_realTimers.empty(); }

    // Thread-safe: the action runs on the main thread in the next continuations phase.
    void Post(std::function<void()> action);
    // Where other threads post from work that may end after the loop is gone (a worker still decoding
    // when the app quits): the mailbox outlives the loop, and what reaches it then is dropped.
    struct Mailbox;
    std::shared_ptr<Mailbox> SharedMailbox() const { return _mailbox; }
    static void PostTo(const std::shared_ptr<Mailbox>& mailbox, std::function<void()> action);
    // Blocks (without spinning) until something is posted or the timeout passes; true if work is waiting.
    bool WaitForPosted(std::chrono::milliseconds timeout);
    // Work handed to other threads whose results will be posted back (the task pool counts these).
    void AddOutstandingWork() { ++_outstanding; }
    void RemoveOutstandingWork() { --_outstanding; }
    int OutstandingWork() const { return _outstanding.load(); }

    // Any frame-pending work: awaited frames, timers, posted actions or outstanding worker tasks.
    bool HasPendingWork();
    // The same without timers (automation's idle test: a periodic poll must not count as busy).
    bool HasFrameWork();
    // The due time of the clock's earliest timer; infinity when it has none.
    double NextTimerDue(ClockKind clock) const;

    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

private:
    void RunContinuations();
    void RunDueTimers(std::multimap<std::pair<double, TimerId>, std::function<void()>>& timers,
                      const Clock& clock);

    Clock _game;
    Clock _real;
    double _timeScale = 1.0;
    std::uint64_t _frame = 0;
    FramePhase _phase = FramePhase::Input;

    std::map<FramePhase, Event<>> _phaseHandlers;
    std::vector<std::coroutine_handle<>> _nextFrame;

    using TimerMap = std::multimap<std::pair<double, TimerId>, std::function<void()>>;
    TimerMap _gameTimers;
    TimerMap _realTimers;
    std::map<TimerId, std::pair<ClockKind, double>> _timerIndex;
    TimerId _lastTimer = 0;

    std::shared_ptr<Mailbox> _mailbox;
    std::atomic<int> _outstanding{0};

    bool _quitRequested = false;
    int _exitCode = 0;
    std::thread::id _thread;
    MainLoop* _previous = nullptr;
};

}  // namespace engine
