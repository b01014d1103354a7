/*
 * Turns the command line into an AppOptions and checks its values before anything starts.
 * ParseOptions binds each option to a field, and small validators reject a bad value while CLI11
 * parses. The size and the insets stay text in AppOptions: their validators only try ParseSize and
 * ParseInsets, and main calls the same two functions again for the numbers, so what is accepted
 * here can also be read there. An empty result from ParseOptions means the run goes on; a number
 * is the exit status to stop with.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace app {
namespace {

// Past a day nothing a run measures makes sense, and a step under a microsecond never adds up to one.
constexpr double kMostSeconds = 86400.0;
constexpr double kLeastStep = 1e-6;

// A number of seconds: finite, at most a day, and above zero (at least a microsecond) unless zero is
// allowed.
CLI::Validator Seconds(bool zeroAllowed) {
    // CLI11 reads an empty string from a validator as acceptance and any other string as the error
    // text, which is why the success path returns an empty one.
    return CLI::Validator(
        [zeroAllowed](std::string& text) -> std::string {
            double value = 0.0;
            try {
                std::size_t used = 0;
                // stod stops quietly at the first character it cannot use and throws only when
                // there is no number or it is out of range. Comparing the count it consumed with
                // the length catches the rest: "1.5s" uses 3 of 4 characters and is refused.
                value = std::stod(text, &used);
                if (used != text.size()) return "'" + text + "' is not a number of seconds";
            } catch (const std::exception&) {
                return "'" + text + "' is not a number of seconds";
            }
            // The finite test is needed because stod also accepts "inf" and "nan", and a NaN would
            // slip through the comparisons, which are all false for it. With zeroAllowed false, 0
            // falls under the least step and is refused; with it true, 0 passes.
            if (!std::isfinite(value) || value < 0.0 || value > kMostSeconds || (!zeroAllowed && value < kLeastStep))
                return std::string("must be a number of seconds ") +
                       (zeroAllowed ? "from 0" : "from 0.000001") + " to 86400, not " + text;
            return {};
        },
        "SECONDS");
}

CLI::Validator Size() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!ParseSize(text)) {
                return "must be WIDTHxHEIGHT with each side from 1 to " + std::to_string(kMaxWindowSide) +
                       ", not '" + text + "'";
            }
            return {};
        },
        "WxH");
}

CLI::Validator Insets() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!ParseInsets(text)) return "must be LEFT,TOP,RIGHT,BOTTOM in whole pixels from 0, not '" + text + "'";
            return {};
        },
        "L,T,R,B");
}

// A positive finite factor within [least, most].
CLI::Validator Factor(double least, double most) {
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            double value = 0.0;
            try {
                std::size_t used = 0;
                value = std::stod(text, &used);
                // NaN marks unreadable text, here and in the catch below, so that it fails the
                // same test as a value out of range and gets the same message.
                if (used != text.size()) value = NAN;
            } catch (const std::exception&) {
                value = NAN;
            }
            if (!std::isfinite(value) || value < least || value > most) {
                char range[64];
                // %g drops trailing zeros, so the limits 0.5 and 8.0 read "0.5 to 8" in the
                // message.
                std::snprintf(range, sizeof range, "%g to %g", least, most);
                return "must be a number from " + std::string(range) + ", not '" + text + "'";
            }
            return {};
        },
        "FACTOR");
}

CLI::Validator ExistingFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The error_code overloads return false instead of throwing, so a path the system
            // cannot examine also ends as an ordinary message about the option.
            std::error_code ec;
            if (text.empty()) return "needs a folder";
            if (!std::filesystem::exists(text, ec)) return "the folder '" + text + "' does not exist";
            if (!std::filesystem::is_directory(text, ec)) return "'" + text + "' is not a folder";
            return {};
        },
        "DIR");
}

}  // namespace

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // Splits at the first 'x': "540x960" gives "540" and "960". A second 'x' stays in the right
    // part, so "540x960x2" fails when "960x2" is read.
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int sides[2] = {0, 0};
    const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const auto& part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), sides[i]);
        // from_chars skips no spaces and takes no plus sign, but it stops without an error at the
        // first character that is not a digit; only the comparison of end with the end of the part
        // refuses "960px". A number too large for an int comes back as an error. A minus sign is
        // read, and the range test below refuses the result.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (sides[i] < 1 || sides[i] > kMaxWindowSide) return std::nullopt;
    }
    return std::make_pair(sides[0], sides[1]);
}

std::optional<std::array<int, 4>> ParseInsets(const std::string& text) {
    std::array<int, 4> sides{};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        // The first three parts must end at a comma and the fourth must not. "0,96,0" fails at the
        // third part, where no comma is left, and "0,96,0,144,5" fails at the fourth, where one
        // still is.
        if ((i < 3) == (comma == std::string::npos)) return std::nullopt;
        // For "0,96,0,144" the parts start at 0, 2, 5 and 7; the last one runs to the end of the
        // text.
        const std::string part = text.substr(start, i < 3 ? comma - start : std::string::npos);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), sides[i]);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (sides[i] < 0 || sides[i] > kMaxWindowSide) return std::nullopt;
        // After the fourth part comma is npos and this sum wraps round to 0, which nothing reads,
        // as the loop ends there.
        start = comma + 1;
    }
    return sides;
}

// The options are bound by reference, so a field whose option is not given keeps its default. Run
// relies on this: an empty string or optional means "not asked for". After an error some fields
// may already be filled, and main stops without using them.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Add-on catalogue"};
    cli.add_flag("--headless", options.headless, "Run without a window (renders offscreen)");
    cli.add_option("--fixed-step", options.fixedStep, "Advance both clocks by this many seconds per frame")
        ->check(Seconds(false));
    // Zero is allowed because Run compares the clock after each step: 0 ends the run after one
    // frame.
    cli.add_option("--quit-after", options.quitAfter, "Quit after this many game seconds")
        ->check(Seconds(true));
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame when the run ends");
    cli.add_option("--package", options.packageDir, "The packaged content folder")->check(ExistingFolder());
    // Not checked for existence, unlike the package: Run creates this folder when it is missing,
    // except in a preview.
    cli.add_option("--data-dir", options.dataDir, "The writable data folder");
    cli.add_option("--automation", options.automation, "Drive the app with a script of JSON lines");
    cli.add_option("--event-log", options.eventLog, "Write the event log (JSON lines) to this file");
    cli.add_option("--ads-settings", options.adsSettings, "Settings file of the ad SDK stand-ins");
    cli.add_option(
        "--device-settings", options.deviceSettings,
        "Settings file of the device stand-ins (default device/DeviceStandIns.json in the package)");
    cli.add_option("--preview", options.preview, "Render one template alone and exit");
    cli.add_option("--size", options.size, "Window size WxH (default 540x960)")->check(Size());
    cli.add_option("--safe-area", options.safeArea,
                   "Insets of cut-outs and system bars in pixels: LEFT,TOP,RIGHT,BOTTOM (default none)")
        ->check(Insets());
    cli.add_option("--density", options.density, "Pixels per density-independent unit (default 1)")
        ->check(Factor(0.5, 8.0));
    cli.add_option("--font-scale", options.fontScale, "The system's text size, 1 to 1.3 (default 1)")
        ->check(Factor(1.0, 1.3));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a request for help as a ParseError with code 0; exit prints the help text
        // and returns that 0, which becomes the status of the process.
        if (e.get_exit_code() == 0) return cli.exit(e);  // --help
        // One line that names the option; every wrong command line ends with the usage status.
        std::fprintf(stderr, "%s\n", e.what());
        return kUsageExitCode;
    }
    return std::nullopt;
}

}  // namespace app
