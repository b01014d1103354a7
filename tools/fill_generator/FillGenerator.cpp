/*
 * Fills a folder with generated locale, category and add-on data whose random content is driven by
 * the seed. The constructor checks and adjusts the options; Generate then refuses a folder that
 * already holds add-ons, renders a small set of pictures and writes the categories before the
 * add-ons. One random generator runs through pictures, manifests and payloads, so the order of the
 * calls decides the bytes. Writer saves the loose files and adds up the summary, while the
 * packages, written by the archive writer, are added to it separately.
 */
#include "tools/fill_generator/FillGenerator.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/files/ZipArchiveWriter.h"
#include "tools/fill_generator/PngWriter.h"

namespace fill_generator {
namespace fs = std::filesystem;
using catalogue::FillFileNames;

namespace {

// Sizes both the theme table and the picture sets. Raising it without adding rows to kThemes would
// leave the extra themes at zero.
constexpr int kImageVariants = 8;

// Keeps the running totals that Generate returns. The folder of a path must exist before File is
// called, since ofstream creates no folders.
struct Writer {
    FillGenerator::Summary summary;

    void File(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw engine::IOError("Cannot write " + path.string());
        ++summary.files;
        summary.bytes += bytes.size();
    }
};

// A picture of blocky hills under a sky, in one of a few colour schemes, with grain so that its size is
// like a real screenshot's.
std::string Picture(int width, int height, int variant, std::mt19937& random) {
    static constexpr std::array<std::array<int, 3>, kImageVariants> kThemes = {{
        {96, 160, 230},
        {230, 140, 90},
        {70, 80, 150},
        {120, 200, 170},
        {200, 120, 200},
        {240, 200, 100},
        {100, 190, 90},
        {150, 150, 170},
    }};
    const auto& theme = kThemes[static_cast<std::size_t>(variant % kImageVariants)];
    // Drawn once per colour channel, so the picture sizes decide how far the shared generator
    // advances: another icon size also changes the manifests and payloads that follow for the same
    // seed.
    std::uniform_int_distribution<int> grain(-2, 2);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // A width of 480 gives blocks of 12 pixels. The minimum of 2 keeps narrow pictures, below 40
    // pixels, from dividing by zero.
    const int block = std::max(width / 40, 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = x / block;
            // The hill line moves by up to two blocks around two thirds of the height. With height
            // 270, block 12 and variant 0 the base is 180: column 0 gives 180 - 24 = 156 and
            // column 1 gives 180.
            const int ground = height * 2 / 3 + ((column * 7 + variant * 3) % 5 - 2) * block;
            const bool sky = y < ground;
            const double t = static_cast<double>(y) / height;
            for (int c = 0; c < 3; ++c) {
                // The sky starts as the pure theme colour and fades downwards: 96 at half height
                // gives 96 * 0.8 + 45, cut to 121. The ground is greenest at the surface, loses 4
                // per block of depth and gains 0, 6 or 12 by column and row.
                int value =
                    sky ? static_cast<int>(theme[static_cast<std::size_t>(c)] * (1.0 - 0.4 * t) + 90 * t)
                        : (c == 1 ? 150 : 90) - ((y - ground) / block) * 4 + ((column + y / block) % 3) * 6;
                value += grain(random);
                pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)) *
                           3 +
                       static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
            }
        }
    }
    return PngWriter::Encode(width, height, pixels, 1);
}

std::string Section(const std::string& locale, const std::string& text) {
    return locale + "\n\n\n" + text;
}

// Both lists run in parallel, so texts must hold an entry for each locale. The separator goes
// between sections and not after the last, which ends in a plain line break.
std::string MultiLanguage(const std::vector<std::string>& locales, const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (i > 0) out += "\n\n---\n";
        out += Section(locales[i], texts[i]);
    }
    return out + "\n";
}

// Any kind other than "addon" counts as a category. Locales other than "ru" share the English
// words and are told apart by the code, as in "Category 3 (en)".
std::string Name(const std::string& locale, const std::string& kind, int number) {
    if (locale == "ru") return (kind == "addon" ? "Аддон " : "Категория ") + std::to_string(number);
    return (kind == "addon" ? "Add-on " : "Category ") + std::to_string(number) + " (" + locale + ")";
}

std::string Description(const std::string& locale, int number) {
    if (locale == "ru")
        return "Аддон номер " + std::to_string(number) +
               " для проверки каталога на большом наполнении.\nДобавляет новые блоки, предметы и существ.";
    return "Add-on number " + std::to_string(number) +
           " for trying the catalogue at scale.\nAdds new blocks, items and creatures.";
}

// The name goes into the JSON unescaped, so it must hold no quotes, backslashes or line breaks;
// Generate passes names such as "Add-on 5 pack1".
std::string Manifest(const std::string& name, std::mt19937& random) {
    auto uuid = [&random] {
        static const char* hex = "0123456789abcdef";
        // Just the x places become random digits. The fixed 4 and 8 are the version and variant
        // digits of a random UUID.
        std::string text = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
        for (char& c : text)
            if (c == 'x') c = hex[random() % 16];
        return text;
    };
    return "{\n  \"format_version\": 2,\n  \"header\": {\"name\": \"" + name +
           "\", \"description\": \"Generated package\", \"uuid\": \"" + uuid() +
           "\", \"version\": [1, 0, 0], \"min_engine_version\": [1, 20, 0]},\n  \"modules\": [{\"type\": "
           "\"data\", "
           "\"uuid\": \"" +
           uuid() + "\", \"version\": [1, 0, 0]}]\n}\n";
}

}  // namespace

FillGenerator::FillGenerator(Options options) : _options(std::move(options)) {
    if (_options.addons < 1 || _options.categories < 0 || _options.screenshotsPerAddon < 1 ||
        _options.packagesPerAddon < 1 || _options.locales.empty())
        throw engine::ArgumentError(
            "A fill needs at least one add-on with a screenshot, a package and a locale.");
    // An add-on cannot belong to more categories than exist: 5 wanted of 3 becomes 3. With no
    // categories this drops to 0 or less, so Generate skips the category list and its remainder by
    // zero.
    _options.categoriesPerAddon = std::min(_options.categoriesPerAddon, _options.categories);
}

FillGenerator::Summary FillGenerator::Generate(const fs::path& fillFolder) const {
    const fs::path addonsFolder = fillFolder / FillFileNames::SourceAddonsDirectoryName;
    // Comes before anything is created, so a refused folder stays as it was.
    if (fs::exists(addonsFolder))
        throw engine::InvalidOperation("The folder already holds a fill: " + fillFolder.string());
    // The engine's sequence is fixed by the standard but the distributions' is not, so the same
    // seed can give other bytes with another standard library.
    std::mt19937 random(_options.seed);
    Writer write;
    // Also creates fillFolder itself, which the locale list written next depends on.
    fs::create_directories(addonsFolder);

    std::string localeList;
    for (const auto& locale : _options.locales) localeList += (localeList.empty() ? "" : ", ") + locale;
    write.File(fillFolder / FillFileNames::AvailableLocalesFileName, localeList + "\n");

    // Rendered and encoded once, then reused, so the cost of drawing does not grow with the number
    // of add-ons.
    std::vector<std::string> icons;
    std::vector<std::string> screens;
    for (int variant = 0; variant < kImageVariants; ++variant) {
        icons.push_back(Picture(_options.iconSize, _options.iconSize, variant, random));
        screens.push_back(Picture(480, 270, variant, random));
    }

    for (int category = 1; category <= _options.categories; ++category) {
        const fs::path folder =
            fillFolder / FillFileNames::SourceCategoriesDirectoryName / std::to_string(category);
        fs::create_directories(folder);
        std::vector<std::string> names;
        for (const auto& locale : _options.locales) names.push_back(Name(locale, "category", category));
        write.File(folder / FillFileNames::SourceCategoryNameFileName,
                   MultiLanguage(_options.locales, names));
        write.File(folder / "icon.png", icons[static_cast<std::size_t>(category % kImageVariants)]);
    }

    std::uniform_int_distribution<int> byte(0, 255);
    for (int addon = 1; addon <= _options.addons; ++addon) {
        const fs::path folder = addonsFolder / std::to_string(addon);
        fs::create_directories(folder / FillFileNames::SourceScreenDirectoryName);
        std::vector<std::string> texts;
        for (const auto& locale : _options.locales)
            texts.push_back(Name(locale, "addon", addon) + "\n" + Description(locale, addon));
        write.File(folder / FillFileNames::SourceDescriptionFileName, MultiLanguage(_options.locales, texts));
        write.File(folder / FillFileNames::SourceVersionsFileName, "1.20\n1.21");
        if (_options.categoriesPerAddon > 0) {
            std::string ids;
            // Spreads the add-ons over the categories in steps of 7; the + 1 matches folders
            // numbered from 1. With 20 categories and two per add-on, add-on 1 gets "2, 9".
            for (int k = 0; k < _options.categoriesPerAddon; ++k)
                ids += (k ? ", " : "") + std::to_string((addon + k * 7) % _options.categories + 1);
            write.File(folder / FillFileNames::SourceCategoriesFileName, ids);
        }
        write.File(folder / "icon.png", icons[static_cast<std::size_t>(addon % kImageVariants)]);
        // Starts each add-on one picture further: add-on 1 shows variants 2, 3, 4, 5 and add-on 2
        // shows 3, 4, 5, 6. Beyond eight shots the pictures repeat.
        for (int shot = 1; shot <= _options.screenshotsPerAddon; ++shot)
            write.File(folder / FillFileNames::SourceScreenDirectoryName / (std::to_string(shot) + ".png"),
                       screens[static_cast<std::size_t>((addon + shot) % kImageVariants)]);
        for (int package = 1; package <= _options.packagesPerAddon; ++package) {
            const std::string name = "pack" + std::to_string(package);
            const fs::path path = folder / (name + ".mcpack");
            // The whole payload is built in memory before it is moved into the archive, so
            // packageBytes also sets the memory needed per package.
            std::string payload(_options.packageBytes, '\0');
            for (char& c : payload) c = static_cast<char>(byte(random));
            fill_converter::ZipArchiveWriter archive(path);
            archive.AddStoredData("manifest.json",
                                  Manifest("Add-on " + std::to_string(addon) + " " + name, random));
            archive.AddStoredData("payload.bin", std::move(payload));
            // Must come before file_size, because a zip ends with its directory and would
            // otherwise be measured unfinished.
            archive.Close();
            ++write.summary.files;
            write.summary.bytes += fs::file_size(path);
        }
    }
    return write.summary;
}

}  // namespace fill_generator
