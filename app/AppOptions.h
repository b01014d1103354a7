#pragma once
#include <optional>
#include <string>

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
    std::string size;  // WxH
};

// Parses argv; returns the exit code to stop with when the arguments are wrong or help was asked.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

}  // namespace app
