#pragma once
// A clock that the frame driver advances once per frame. The game clock runs at the time scale
// (0 freezes it); the real clock is unscaled.

namespace engine {

enum class ClockKind { Game, Real };

class Clock {
public:
    // Seconds since the clock started.
    double Time() const { return _time; }
    // Seconds this clock advanced in the current frame.
    double DeltaTime() const { return _delta; }
    // Delta smoothed over recent frames, as animations that must not jitter want it.
    double SmoothDeltaTime() const { return _smoothDelta; }

    void Advance(double seconds);

private:
    double _time = 0.0;
    double _delta = 0.0;
    double _smoothDelta = 0.0;
    bool _first = true;
};

}  // namespace engine
