#include "tools/fill_converter/files/InterruptCleanup.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace fill_converter {
namespace {

// Never destroyed: a signal may come while the process exits, after other statics are gone.
std::mutex& CleanupMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<std::filesystem::path>& CleanupPlaces() {
    static auto* places = new std::vector<std::filesystem::path>;
    return *places;
}

sigset_t InterruptSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void RemoveRegisteredPlaces() {
    // The other threads go on working until the process ends: one still writing into a folder would
    // put a file in it between remove_all's listing and its rmdir, and the folder would stay. Moved
    // to a name no worker knows first, a place gains nothing more while it is removed.
    int moved = 0;
    for (const auto& place : CleanupPlaces()) {
        std::error_code error;
        std::filesystem::path target = place;
        target += ".removing-" + std::to_string(::getpid()) + "-" + std::to_string(++moved);
        std::filesystem::rename(place, target, error);
        std::filesystem::remove_all(error ? place : target, error);
    }
    CleanupPlaces().clear();
}

}  // namespace

std::unique_lock<std::mutex> InterruptCleanup::Guard() {
    return std::unique_lock(CleanupMutex());
}

void InterruptCleanup::Register(const std::filesystem::path& place) {
    CleanupPlaces().push_back(place);
}

void InterruptCleanup::Unregister(const std::filesystem::path& place) {
    auto& places = CleanupPlaces();
    for (auto it = places.begin(); it != places.end(); ++it) {
        if (*it == place) {
            places.erase(it);
            return;
        }
    }
}

void InterruptCleanup::RemoveAll() {
    auto guard = Guard();
    RemoveRegisteredPlaces();
}

void InterruptCleanup::InstallHandlers() {
    const sigset_t set = InterruptSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) return;
        // The guard stays taken: no worker makes a new place between the clean-up and the end.
        auto guard = Guard();
        RemoveRegisteredPlaces();
        static constexpr char kLine[] = "\nПрервано, временные файлы удалены.\n";
        (void)!::write(STDERR_FILENO, kLine, sizeof kLine - 1);
        // The end the signal would have had: its default action, so the exit status names it.
        ::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
        ::_exit(128 + signal);
    }).detach();
}

}  // namespace fill_converter
