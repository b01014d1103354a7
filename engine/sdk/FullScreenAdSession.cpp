/*
 * Runs one ad as a small state machine, driven by real-clock timers that Start sets from the
 * presentation settings. Closing becomes possible, the reward is earned and the ad ends at most
 * once each, and nothing more happens after the end. Close needs the close delay to have passed,
 * while Dismiss and the auto-close timer go straight to Finish.
 */
#include "engine/sdk/FullScreenAdSession.h"

#include <algorithm>

#include "engine/core/MainLoop.h"

namespace engine::sdk {

FullScreenAdSession::FullScreenAdSession(Options options) : _options(std::move(options)) {}

std::shared_ptr<FullScreenAdSession> FullScreenAdSession::Open(Options options) {
    auto session = std::make_shared<FullScreenAdSession>(std::move(options));
    session->Start();
    return session;
}

void FullScreenAdSession::Start() {
    MainLoop& loop = MainLoop::Current();
    _openedAt = loop.RealClock().Time();
    const auto& p = _options.presentation;
    // The timers hold the session weakly, so a pending one neither keeps a released ad alive nor
    // calls into it.
    std::weak_ptr<FullScreenAdSession> weak = weak_from_this();
    auto at = [&](double seconds, void (FullScreenAdSession::*step)()) {
        loop.AddTimer(ClockKind::Real, _openedAt + seconds, [weak, step] {
            if (auto self = weak.lock()) (self.get()->*step)();
        });
    };
    at(p.closeDelay, &FullScreenAdSession::AllowClose);
    if (_options.rewarded) at(p.rewardDuration, &FullScreenAdSession::EarnReward);
    // The later time wins: with autoCloseAfter 3 and closeDelay 5 the ad closes itself at 5 s.
    // Zero or less sets no such timer.
    if (p.autoCloseAfter > 0.0) at(std::max(p.autoCloseAfter, p.closeDelay), &FullScreenAdSession::Finish);
}

double FullScreenAdSession::Elapsed() const {
    MainLoop* loop = MainLoop::TryCurrent();
    return loop ? loop->RealClock().Time() - _openedAt : 0.0;
}

double FullScreenAdSession::RewardRemaining() const {
    if (!_options.rewarded || _rewardEarned) return 0.0;
    return std::max(0.0, _options.presentation.rewardDuration - Elapsed());
}

double FullScreenAdSession::CloseRemaining() const {
    if (_canClose) return 0.0;
    return std::max(0.0, _options.presentation.closeDelay - Elapsed());
}

bool FullScreenAdSession::Close() {
    if (!_open || !_canClose) return false;
    Finish();
    return true;
}

void FullScreenAdSession::Dismiss() {
    Finish();
}

void FullScreenAdSession::AllowClose() {
    if (!_open || _canClose) return;
    _canClose = true;
    _closeAllowed.Invoke();
}

void FullScreenAdSession::EarnReward() {
    if (!_open || _rewardEarned) return;
    _rewardEarned = true;
    _rewardEarnedEvent.Invoke();
}

void FullScreenAdSession::Finish() {
    if (!_open) return;
    // Timers may come due in the same frame; the close is what counts.
    _open = false;
    // A handler may let go of the last outside pointer; this one keeps the session alive until
    // Invoke returns.
    auto keep = shared_from_this();
    _closed.Invoke();
}

}  // namespace engine::sdk
