#pragma once
// SIGINT and SIGTERM end the run through the main loop, as a quit does, instead of SDL turning them
// into a window close: the loop sees which signal came, the run's copies are cancelled and its save is
// written, and the exit status says the run was cut short (128 + the signal's number).

namespace engine {

class QuitSignals {
public:
    QuitSignals() = delete;

    // Takes the two signals over; call before SDL starts (it would install its own handlers).
    static void Install();
    // The first signal received since Install, or 0.
    static int Received();
};

}  // namespace engine
