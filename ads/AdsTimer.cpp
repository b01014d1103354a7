/*
 * Keeps the cooldown as a deadline that StartTimer sets and IsTimerEnd compares.
 */
#include "ads/AdsTimer.h"

#include "engine/core/MainLoop.h"

namespace ads {

bool AdsTimer::IsTimerEnd() const {
    if (!_running) return true;
    auto* loop = engine::MainLoop::TryCurrent();
    // Without a loop there is no clock, and the cooldown counts as over. A deadline of 105 has
    // ended at exactly 105.
    return !loop || loop->RealClock().Time() >= _endTime;
}

void AdsTimer::StartTimer() {
    // A delay of 2.5 gives 2500 ms; 0.0004 gives 0 ms and ends at once.
    const auto milliseconds = static_cast<long long>(static_cast<double>(_timeToDelay) * 1000.0);
    _endTime = engine::MainLoop::Current().RealClock().Time() + static_cast<double>(milliseconds) / 1000.0;
    _running = true;
}

}  // namespace ads
