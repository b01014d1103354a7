#pragma once
// Writes a synthetic fill of any size, in the format authors use: for the conversion benchmark and for
// scale tests of the app. Every add-on gets a two-language description, versions, categories, an icon,
// screenshots and game packages (zip archives with a manifest and a payload of the chosen size).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fill_generator {

class FillGenerator {
public:
    struct Options {
        int addons = 1000;
        int categories = 20;
        int screenshotsPerAddon = 4;
        int packagesPerAddon = 2;
        std::size_t packageBytes = 100 * 1024;
        int categoriesPerAddon = 2;
        // Side of the square add-on and category icons, in pixels.
        int iconSize = 128;
        std::vector<std::string> locales = {"ru", "en"};
        std::uint32_t seed = 1;
    };

    struct Summary {
        int files = 0;
        std::uintmax_t bytes = 0;
    };

    explicit FillGenerator(Options options);

    // Writes the fill into the folder (created when missing; it must hold no fill yet) together with an
    // "AvailableLocales.txt" for its locales, which the converter takes with --locales.
    Summary Generate(const std::filesystem::path& fillFolder) const;

private:
    Options _options;
};

}  // namespace fill_generator
