#pragma once
#include "engine/tasks/Task.h"

namespace ads {

// The back-off of one ad object between failed loads: 2^min(MaxRetryAttempt, attempt) seconds of real
// time (2, 4, 8, 8 … with 3), counted from the last success.
class RequestRetryDelayer {
public:
    explicit RequestRetryDelayer(int maxRetryAttempt) : MaxRetryAttempt(maxRetryAttempt) {}

    int MaxRetryAttempt;

    // Counts one more failure and waits its delay.
    engine::Task<void> Wait();
    void Reset() { _retryAttempt = 0; }
    int RetryAttempt() const { return _retryAttempt; }
    // The wait the next failure would get, in milliseconds.
    long long NextDelayMilliseconds() const;

private:
    int _retryAttempt = 0;
};

}  // namespace ads
