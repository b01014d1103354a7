#pragma once
// Reads of packaged content (scene and template files, string tables, settings, sprites, fonts,
// sounds, the files copied to storage). They all go through SDL's RWops, which serve the APK's
// assets on Android, where the package folder is the assets' root (a relative path), and ordinary
// files elsewhere. Absolute paths are ordinary files on every platform.

#include <SDL_rwops.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct RwopsCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwopsPtr = std::unique_ptr<SDL_RWops, RwopsCloser>;

class PackagedFile {
public:
    // Whether there is such a file (a folder is not a file); it may still be unreadable.
    static bool Exists(const std::filesystem::path& path);
    // A stream of the file; null when there is no such file or it cannot be opened.
    static RwopsPtr Open(const std::filesystem::path& path);
    // The whole file; none when Open gives none. IOError when a read fails part way.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
