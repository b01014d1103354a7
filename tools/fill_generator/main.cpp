// fill_generator OUT_DIR: writes a synthetic fill of the chosen size (see --help).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "tools/fill_generator/FillGenerator.h"

// Reads the command line into the generator's options, runs one generation and prints its totals.
// The defaults come from Options itself and are shown in the help through capture_default_str. The
// exit code is 0 on success or after the help, 2 for a command line that does not parse and 1 when
// the generation throws.
int main(int argc, char** argv) {
    CLI::App app{"Writes a synthetic fill for benchmarks and scale tests of the catalogue."};
    std::string folder;
    fill_generator::FillGenerator::Options options;
    // Held apart because the option counts in KB: the default of 102400 bytes is shown as 100.
    std::size_t packageKilobytes = options.packageBytes / 1024;
    app.add_option("OUT_DIR", folder,
                   "Folder for the fill (it gets АДДОНЫ, КАТЕГОРИИ and AvailableLocales.txt)")
        ->required();
    app.add_option("--addons", options.addons, "Number of add-ons")->capture_default_str();
    app.add_option("--categories", options.categories, "Number of categories")->capture_default_str();
    app.add_option("--screenshots", options.screenshotsPerAddon, "Screenshots per add-on")
        ->capture_default_str();
    app.add_option("--packages", options.packagesPerAddon, "Packages per add-on")->capture_default_str();
    app.add_option("--package-kb", packageKilobytes, "Size of each package's payload in KB")
        ->capture_default_str();
    app.add_option("--categories-per-addon", options.categoriesPerAddon, "Categories each add-on belongs to")
        ->capture_default_str();
    app.add_option("--locales", options.locales, "Locale codes")->delimiter(',')->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the random content")->capture_default_str();
    app.add_option("--icon-size", options.iconSize, "Side of the square icons in pixels")
        ->check(CLI::Range(16, 2048))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help or the error. Its various error codes are folded into 2, which
        // leaves 1 for a failed generation.
        return app.exit(error) == 0 ? 0 : 2;
    }
    // Must follow the parse, which is what puts the user's value into packageKilobytes.
    options.packageBytes = packageKilobytes * 1024;
    try {
        const auto summary = fill_generator::FillGenerator(options).Generate(folder);
        std::printf("Wrote %d files, %.1f MB, into %s\n", summary.files,
                    static_cast<double>(summary.bytes) / 1e6, folder.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
