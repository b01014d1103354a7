/*
 * Keeps an optional override for each of the two folders in one mutex-guarded state and works out
 * the default on each read while none is set. ApplyCommandLine stores its folders through the same
 * setters as direct callers, so the last call wins. Getters return copies, so a path fetched
 * earlier does not follow a later change; apply the arguments before reading the folders.
 */
#include "engine/core/AppPaths.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct PathsState {
    std::mutex mutex;
    std::optional<std::filesystem::path> package;
    std::optional<std::filesystem::path> data;
};

PathsState& PathsData() {
    // Built on first use, so a call from another static initialiser finds it ready.
    static PathsState state;
    return state;
}

std::optional<std::filesystem::path> Absolute(const std::filesystem::path& folder) {
    // Storing nullopt is what makes an empty path bring the default back.
    if (folder.empty()) return std::nullopt;
    // Fixed when set, so a later change of the current directory does not move it: "../data" set
    // in /srv/app stays /srv/data.
    return std::filesystem::absolute(folder).lexically_normal();
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

}  // namespace

std::filesystem::path AppPaths::DefaultPackageFolder() {
#if defined(__ANDROID__)
    // The root of the APK's assets: packaged paths stay relative, which SDL's RWops read from there.
    return {};
#endif
    // For a binary in /opt/app/bin this gives /opt/app/package; the ".." is removed from the text
    // without touching the disk.
    return (ExecutableFolder() / ".." / "package").lexically_normal();
}

std::filesystem::path AppPaths::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME decides instead.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "addon-catalogue";
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".local" / "share" / "addon-catalogue";
}

std::filesystem::path AppPaths::PackageFolder() {
    auto& state = PathsData();
    std::lock_guard lock(state.mutex);
    // The default is computed with the lock held, so DefaultPackageFolder must not call back into
    // PackageFolder or a setter.
    return state.package ? *state.package : DefaultPackageFolder();
}

std::filesystem::path AppPaths::DataFolder() {
    auto& state = PathsData();
    std::lock_guard lock(state.mutex);
    return state.data ? *state.data : DefaultDataFolder();
}

void AppPaths::SetPackageFolder(const std::filesystem::path& folder) {
    auto value = Absolute(folder);
    std::lock_guard lock(PathsData().mutex);
    PathsData().package = std::move(value);
}

void AppPaths::SetDataFolder(const std::filesystem::path& folder) {
    auto value = Absolute(folder);
    std::lock_guard lock(PathsData().mutex);
    PathsData().data = std::move(value);
}

std::vector<std::string> AppPaths::ApplyCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool matched = false;
        for (const auto& [option, setter] :
             {std::pair{std::string("--package"), &AppPaths::SetPackageFolder},
              std::pair{std::string("--data-dir"), &AppPaths::SetDataFolder}}) {
            if (argument == option) {
                if (i + 1 >= arguments.size()) throw ArgumentError(option + " needs a folder.");
                // Stepping i here consumes the folder, which keeps it out of the returned
                // arguments.
                setter(arguments[++i]);
                matched = true;
            } else if (argument.rfind(option + "=", 0) == 0) {
                // "--package" has 9 characters, so "--package=/srv/p" is cut at 10 and leaves
                // "/srv/p".
                const std::string value = argument.substr(option.size() + 1);
                if (value.empty()) throw ArgumentError(option + " needs a folder.");
                setter(value);
                matched = true;
            }
            if (matched) break;
        }
        if (!matched) rest.push_back(argument);
    }
    return rest;
}

}  // namespace engine
