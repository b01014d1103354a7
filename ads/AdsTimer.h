#pragma once

namespace ads {

// The cooldown after a watched ad, in real time (the stopped game clock does not slow it). It starts
// ended, so the first show is never held back. It only compares the real clock with its deadline:
// nothing is left waiting on the loop when the app goes away.
class AdsTimer {
public:
    explicit AdsTimer(float timeToDelay) : _timeToDelay(timeToDelay) {}

    bool IsTimerEnd() const;
    // A new cooldown of the delay, truncated to whole milliseconds.
    void StartTimer();

private:
    float _timeToDelay;
    double _endTime = 0.0;  // on the main loop's real clock
    bool _running = false;
};

}  // namespace ads
