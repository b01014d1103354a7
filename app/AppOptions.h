#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace app {

// The app's command line.
struct AppOptions {
    bool headless = false;
    std::optional<double> fixedStep;  // seconds per frame, run as fast as the machine goes
    std::optional<double> quitAfter;  // game seconds
    std::string screenshot;           // PNG written when the run ends
    std::string packageDir;
    std::string dataDir;
    std::string automation;
    std::string eventLog;
    std::string adsSettings;
    std::string deviceSettings;
    std::string preview;
    std::string size;      // WxH
    std::string safeArea;  // L,T,R,B insets in pixels
    std::optional<double> density;    // pixels per dp
    std::optional<double> fontScale;  // the system's text size setting
};

// Exit statuses: a wrong command line, and content (package, settings, files) that cannot be used.
constexpr int kUsageExitCode = 2;
constexpr int kContentExitCode = 1;
// The largest window side accepted (the picture is width × height × 4 bytes).
constexpr int kMaxWindowSide = 8192;

// Parses argv; returns the exit code to stop with when the arguments are wrong (kUsageExitCode, after
// one line on standard error naming the option) or help was asked (0).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);
// "540x960" as width and height, each from 1 to kMaxWindowSide; nullopt for anything else.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);
// "0,96,0,144" as the left, top, right and bottom insets in whole pixels from 0; nullopt otherwise.
std::optional<std::array<int, 4>> ParseInsets(const std::string& text);

}  // namespace app
