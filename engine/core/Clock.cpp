#include "engine/core/Clock.h"

namespace engine {

void Clock::Advance(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    _time += seconds;
    _delta = seconds;
    // The first frame seeds the average so that it does not start from zero.
    _smoothDelta = _first ? seconds : _smoothDelta + (seconds - _smoothDelta) * 0.2;
    _first = false;
}

}  // namespace engine
