#pragma once
// What the conversion must not leave behind when it is interrupted (SIGINT, SIGTERM, SIGHUP): its
// temporary folders and the files it is still writing. Places are registered while they exist; once
// the handlers are installed, such a signal removes every registered place and then ends the process
// with that signal, as it would have ended without the handler. A place is first moved to a name of
// its own, so that threads still writing into it cannot keep it alive.
//
// Make a place and register it under Guard(), so that an interruption either sees it registered or
// finds it not yet made.

#include <filesystem>
#include <mutex>

namespace fill_converter {

class InterruptCleanup {
public:
    // Blocks the signals in this thread (and so in every thread started after it) and starts the
    // thread that waits for them. Call it at the start of main(), before any other thread exists.
    static void InstallHandlers();

    static std::unique_lock<std::mutex> Guard();
    // Both with Guard() held.
    static void Register(const std::filesystem::path& place);
    static void Unregister(const std::filesystem::path& place);

    // Removes every registered place (with the guard taken inside). What the signal thread does.
    static void RemoveAll();
};

}  // namespace fill_converter
