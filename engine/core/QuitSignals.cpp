/*
 * Turns SIGINT and SIGTERM into a stored number that ordinary code polls, so the handler itself
 * does no other work.
 */
#include "engine/core/QuitSignals.h"

#include <SDL_hints.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void RememberQuitSignal(int signal) {
    // A later signal leaves the first in place: SIGINT then SIGTERM still reads 2.
    if (g_received == 0) g_received = signal;
}

}  // namespace

void QuitSignals::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = RememberQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() {
    return g_received;
}

}  // namespace engine
