#include "engine/core/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// The URL goes to the program as one argument, never through a shell.
void OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("Cannot open the URL: " + std::string(std::strerror(rc)));
        return;
    }
    // xdg-open hands the URL over and exits; reap it off the main thread so no zombie is left.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

struct OpenerState {
    UrlOpener::Handler handler;
    Event<const std::string&> opened;
};

OpenerState& OpenerData() {
    static OpenerState state;
    return state;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    OpenerData().opened.Invoke(url);
    try {
        if (OpenerData().handler)
            OpenerData().handler(url);
        else
            OpenWithDesktop(url);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void UrlOpener::SetHandler(Handler handler) {
    OpenerData().handler = std::move(handler);
}

Event<const std::string&>& UrlOpener::OnOpen() {
    return OpenerData().opened;
}

}  // namespace engine
