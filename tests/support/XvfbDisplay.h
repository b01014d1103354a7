#pragma once
// A virtual X display (Xvfb, drawing with Mesa) started for the tests of one program and stopped with
// it. DISPLAY points at it while it runs. When no display can be started, `reason()` says why.

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

class XvfbDisplay {
public:
    XvfbDisplay() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            _reason = "cannot make a pipe for Xvfb";
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            // A test program that crashes takes its display with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            // Large enough for a phone-sized window; -displayfd picks a free display number.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1200x2500x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        if (_pid < 0) {
            close(pipeFds[0]);
            _reason = "cannot start Xvfb";
            return;
        }
        // Xvfb writes the display number once it listens; it exits at once when it cannot.
        std::string number;
        pollfd p{pipeFds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (number.empty()) {
            Stop();
            _reason = "Xvfb did not start (is the xvfb package installed?)";
            return;
        }
        _display = ":" + number;
        setenv("DISPLAY", _display.c_str(), 1);
    }
    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // One display for the whole test program, started on first use.
    static XvfbDisplay& Shared() {
        static XvfbDisplay display;
        return display;
    }

    bool running() const { return !_display.empty(); }
    const std::string& display() const { return _display; }
    const std::string& reason() const { return _reason; }

private:
    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        _display.clear();
    }

    pid_t _pid = -1;
    std::string _display;
    std::string _reason;
};

}  // namespace testsupport
