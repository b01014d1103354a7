/*
 * Tests, opens and reads files through SDL's RWops, with Read built on Open. Exists relies on Open
 * for relative paths on Android, while Open relies on Exists in the other builds, so the two never
 * call each other in a circle.
 */
#include "engine/core/PackagedFile.h"

#include <SDL.h>

#include "engine/core/Errors.h"

namespace engine {

bool PackagedFile::Exists(const std::filesystem::path& path) {
#if defined(__ANDROID__)
    if (path.is_relative()) return Open(path) != nullptr;
#endif
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

RwopsPtr PackagedFile::Open(const std::filesystem::path& path) {
#if !defined(__ANDROID__)
    // stdio opens a folder as a file whose reads fail; the asset manager never sees one.
    if (!Exists(path)) return nullptr;
#endif
    return RwopsPtr(SDL_RWFromFile(path.c_str(), "rb"));
}

std::optional<std::string> PackagedFile::Read(const std::filesystem::path& path) {
    RwopsPtr rw = Open(path);
    if (!rw) return std::nullopt;
    std::string bytes;
    const Sint64 size = SDL_RWsize(rw.get());
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    for (;;) {
        const std::size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    // SDL_RWread returns 0 both at the end and on an error, so the byte count tells them apart; a
    // negative size means unknown and skips the check.
    if (size >= 0 && static_cast<Sint64>(bytes.size()) != size)
        throw IOError("Cannot read " + path.string() + ": " + SDL_GetError());
    return bytes;
}

}  // namespace engine
