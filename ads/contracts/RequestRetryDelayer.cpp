#include "ads/contracts/RequestRetryDelayer.h"

#include <algorithm>

#include "engine/tasks/Waits.h"

namespace ads {

long long RequestRetryDelayer::NextDelayMilliseconds() const {
    const int exponent = std::clamp(std::min(MaxRetryAttempt, _retryAttempt + 1), 0, 30);
    return 1000LL << exponent;
}

engine::Task<void> RequestRetryDelayer::Wait() {
    const long long milliseconds = NextDelayMilliseconds();
    ++_retryAttempt;
    // Real time: the game clock stands still while a full-screen ad is up.
    return engine::Delay(static_cast<double>(milliseconds) / 1000.0, engine::ClockKind::Real);
}

}  // namespace ads
