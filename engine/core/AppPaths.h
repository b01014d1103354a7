#pragma once
// The two folders the app works with: the packaged content folder (read-only, shipped with the app)
// and the writable data folder (saved state, preferences, copied content, analytics).
//
// Defaults: the package is the build's "package" folder beside "bin" (the executable's folder, then
// "../package"; on Android the root of the APK's assets, an empty path, read through PackagedFile);
// the data folder is $XDG_DATA_HOME/addon-catalogue, else ~/.local/share/addon-catalogue.
// `--package DIR` and `--data-dir DIR` replace them; tests set them directly, and Android's start-up
// sets the data folder to the app's internal storage.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AppPaths {
public:
    static std::filesystem::path PackageFolder();
    static std::filesystem::path DataFolder();

    // Relative folders are taken relative to the current directory; an empty path restores the default.
    static void SetPackageFolder(const std::filesystem::path& folder);
    static void SetDataFolder(const std::filesystem::path& folder);

    static std::filesystem::path DefaultPackageFolder();
    static std::filesystem::path DefaultDataFolder();

    // Sets the folders from "--package DIR" / "--package=DIR" and "--data-dir DIR" / "--data-dir=DIR"
    // and returns the other arguments in order. ArgumentError when an option has no value.
    static std::vector<std::string> ApplyCommandLine(const std::vector<std::string>& arguments);
};

}  // namespace engine
