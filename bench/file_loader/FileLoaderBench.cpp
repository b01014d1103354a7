// File delivery benchmark: copies a packaged file of 50 MB (by default) through FileLoader while the
// main loop runs at 60 frames per second (frames paced on the wall clock, as a display would), and
// copies the same file with `cp` in the same run. Prints both throughputs and their ratio; the
// loader is expected to reach at least 80 % of `cp`.
//
// The copy time of a load runs from Load() to the moment the whole body is on disk (in the temporary
// file, seen by an observer thread). The main loop learns of it at its next frame, so the time to
// the frame that sees the load finished is printed too: it is the copy time rounded up to frames.
//
// Usage: build/bin/bench_file_loader [--size-mb N] [--runs N] [--dir DIR]

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/RandomFile.h"
#include "delivery/FileLoader.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double TimeCp(const fs::path& source, const fs::path& dest) {
    fs::remove(dest);
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("cp", "cp", source.c_str(), dest.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = Seconds(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
    return seconds;
}

struct LoaderTimes {
    double copy;      // until the body is complete on disk
    double observed;  // until the frame that sees the load finished
};

// Watches the destination folder for a temporary file holding the whole body (or the stored file).
Clock::time_point WaitForCompleteBody(const fs::path& folder, const fs::path& stored, std::size_t bytes,
                                      const std::atomic<bool>& stop) {
    while (!stop.load()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".temp" && entry.file_size(ec) == bytes) return Clock::now();
        }
        if (fs::exists(stored, ec) && fs::file_size(stored, ec) == bytes) return Clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return Clock::now();
}

LoaderTimes TimeLoader(engine::MainLoop& loop, std::size_t bytes, const fs::path& stored) {
    fs::remove(stored);
    auto loader = std::make_shared<delivery::FileLoader>("big.bin");
    const auto framePeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    std::atomic<bool> stop{false};
    Clock::time_point complete;
    const auto start = Clock::now();
    std::thread observer([&] { complete = WaitForCompleteBody(stored.parent_path(), stored, bytes, stop); });
    auto task = loader->Load({});
    auto nextFrame = start + framePeriod;
    while (!task.IsCompleted()) {
        std::this_thread::sleep_until(nextFrame);
        nextFrame += framePeriod;
        loop.Step(1.0 / 60.0);
    }
    const auto observed = Clock::now();
    stop = true;
    observer.join();
    if (task.Result() != delivery::LoadStatus::Success || fs::file_size(stored) != bytes) {
        std::fprintf(stderr, "the load failed: %s\n", delivery::LoadStatusName(task.Result()));
        std::exit(1);
    }
    return {Seconds(complete - start), Seconds(observed - start)};
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t sizeMb = 50;
    int runs = 5;
    fs::path base = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size-mb"))
            sizeMb = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--dir"))
            base = argv[i + 1];
    }
    const std::size_t bytes = sizeMb * 1024 * 1024;
    const fs::path work = base / ("bench-file-loader-" + std::to_string(::getpid()));
    engine::AppPaths::SetPackageFolder(work / "package");
    engine::AppPaths::SetDataFolder(work / "data");
    engine::Log::SetConsoleEnabled(false);
    bench_support::WriteRandomFile(work / "package" / "v1" / "big.bin", bytes, 42);
    fs::create_directories(work / "data" / "FillData" / "v1");

    engine::MainLoop loop;
    const fs::path source = work / "package" / "v1" / "big.bin";
    const fs::path stored = work / "data" / "FillData" / "v1" / "big.bin";
    // Alternate the two so that both see the same state of the page cache and the disk.
    std::vector<double> cp, copy, observed;
    TimeCp(source, work / "data" / "warm.bin");
    for (int i = 0; i < runs; ++i) {
        cp.push_back(TimeCp(source, work / "data" / "cp.bin"));
        const LoaderTimes times = TimeLoader(loop, bytes, stored);
        copy.push_back(times.copy);
        observed.push_back(times.observed);
    }
    fs::remove_all(work);

    auto Median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    const double cpRate = mb / Median(cp);
    const double loaderRate = mb / Median(copy);
    const double ratio = loaderRate / cpRate;
    std::printf("file of %zu MB, %d runs each, medians\n", sizeMb, runs);
    std::printf("cp:                  %8.1f MB/s (%.1f ms)\n", cpRate, 1000.0 * Median(cp));
    std::printf("FileLoader copy:     %8.1f MB/s (%.1f ms, main loop at 60 fps)\n", loaderRate,
                1000.0 * Median(copy));
    std::printf("FileLoader to frame: %8.1f MB/s (%.1f ms, until the frame that sees it finished)\n",
                mb / Median(observed), 1000.0 * Median(observed));
    std::printf("ratio:               %8.1f %% of cp (target: at least 80 %%) %s\n", 100.0 * ratio,
                ratio >= 0.8 ? "met" : "NOT met");
    return 0;
}
