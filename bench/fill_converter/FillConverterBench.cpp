// Converting a generated fill against a plain recursive copy of it (cp -r), both measured in the same run.
// Target: the conversion takes at most 2 x the copy's time. Exits 1 when the target is missed.
//
// bench_fill_converter [--addons 1000] [--runs 3]

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/fill_generator/FillGenerator.h"

// Times two child programs over one generated fill, in alternating runs, and compares their
// medians. main makes the fill once in a fresh temporary folder, then hands each command line to
// Seconds, which flushes the disk, starts the clock and lets Run spawn the program and wait for
// it. A child that fails ends the whole benchmark with status 2, so its time cannot enter a
// median; status 1 is left for a missed target.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// Runs a program to its end, its standard output discarded; its exit status, or -1.
int Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // These pointers borrow the strings in arguments, which must stay alive and unchanged until
    // the spawn; the closing null marks the end of the list.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected, so the child's error messages still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The p variant searches PATH, which is how a bare "cp" is found. It returns an error number
    // directly, with 0 for success.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    // A child killed by a signal has no exit status and gives -1, which Seconds treats as a
    // failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double Seconds(const std::vector<std::string>& arguments) {
    // Dirty pages of the previous run would throttle whichever run comes next: start both from a clean cache.
    ::sync();
    // Started after the flush, so the clock covers the child from spawn to exit but not the
    // writing out of older pages.
    const auto start = std::chrono::steady_clock::now();
    const int status = Run(arguments);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", arguments[0].c_str(), status);
        std::exit(2);
    }
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: index 2 of 4. The vector is taken by
    // value, so sorting leaves the caller's run order alone.
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fill conversion against cp -r of the same fill."};
    fill_generator::FillGenerator::Options
        options;  // 1,000 add-ons, 20 categories, 4 screenshots, 2 × 100 KB
    int runs = 3;
    app.add_option("--addons", options.addons, "Add-ons in the generated fill")->capture_default_str();
    app.add_option("--runs", runs, "Measured runs of each (the median counts)")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    std::string pattern = (fs::temp_directory_path() / "bench_fill_converter-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern is read as the folder's path only after
    // this call.
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path root = pattern;
    const fs::path fill = root / "fill";
    const auto generated = fill_generator::FillGenerator(options).Generate(fill);
    const double megabytes = static_cast<double>(generated.bytes) / 1e6;
    std::printf("fill: %d add-ons, %d categories, %d files, %.1f MB in %s\n", options.addons,
                options.categories, generated.files, megabytes, fill.c_str());

    std::vector<double> copies;
    std::vector<double> conversions;
    for (int run = 0; run < runs; ++run) {
        // cp -r into an existing folder would nest the fill inside it, so the old copy has to go
        // before each run.
        fs::remove_all(root / "copy", error);
        fs::remove_all(root / "out", error);
        fs::create_directories(root / "out");
        copies.push_back(Seconds({"cp", "-r", fill.string(), (root / "copy").string()}));
        conversions.push_back(
            Seconds({FILL_CONVERTER_PATH, "--quiet", "--locales", (fill / "AvailableLocales.txt").string(),
                     fill.string(), (root / "out").string()}));
        std::printf("run %d: cp -r %.3f s, fill_converter %.3f s\n", run + 1, copies.back(),
                    conversions.back());
    }
    fs::remove_all(root, error);

    const double copy = Median(copies);
    const double conversion = Median(conversions);
    // Above 1 the conversion is slower: 0.9 s against a copy of 0.5 s gives 1.80, which meets the
    // target.
    const double ratio = conversion / copy;
    std::printf("cp -r:          %.3f s  %8.0f files/s  %7.1f MB/s\n", copy, generated.files / copy,
                megabytes / copy);
    std::printf("fill_converter: %.3f s  %8.0f files/s  %7.1f MB/s\n", conversion,
                generated.files / conversion, megabytes / conversion);
    std::printf("ratio %.2f (target <= 2.00): %s\n", ratio, ratio <= 2.0 ? "met" : "MISSED");
    return ratio <= 2.0 ? 0 : 1;
}
