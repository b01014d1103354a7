#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Add-on catalogue"};
    cli.add_flag("--headless", options.headless, "Run without a window (renders offscreen)");
    cli.add_option("--fixed-step", options.fixedStep, "Advance both clocks by this many seconds per frame")
        ->check(CLI::PositiveNumber);
    cli.add_option("--quit-after", options.quitAfter, "Quit after this many game seconds")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame when the run ends");
    cli.add_option("--package", options.packageDir, "The packaged content folder");
    cli.add_option("--data-dir", options.dataDir, "The writable data folder");
    cli.add_option("--automation", options.automation, "Drive the app with a script of JSON lines");
    cli.add_option("--event-log", options.eventLog, "Write the event log (JSON lines) to this file");
    cli.add_option("--ads-settings", options.adsSettings, "Settings file of the ad SDK stand-ins");
    cli.add_option(
        "--device-settings", options.deviceSettings,
        "Settings file of the device stand-ins (default device/DeviceStandIns.json in the package)");
    cli.add_option("--preview", options.preview, "Render one template alone and exit");
    cli.add_option("--size", options.size, "Window size WxH");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
