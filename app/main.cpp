#include <chrono>
#include <thread>

#include "app/AppOptions.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto exit = app::ParseOptions(argc, argv, options)) return *exit;

    engine::MainLoop loop;
    engine::Scene scene(&loop);

    using Clock = std::chrono::steady_clock;
    // Without a fixed step, frames are paced at 60 per second as a display's refresh would.
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto last = Clock::now();
    while (!loop.QuitRequested()) {
        double step = 0.0;
        if (options.fixedStep) {
            step = *options.fixedStep;
        } else {
            std::this_thread::sleep_until(last + framePeriod);
            const auto now = Clock::now();
            step = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        loop.Step(step);
        if (options.quitAfter && loop.GameClock().Time() >= *options.quitAfter) loop.RequestQuit(0);
    }
    engine::AppLifecycle::ReportQuit();
    return loop.ExitCode();
}
