/*
 * Judges a path with stat alone, changing nothing on disk: first what stands there, then, if
 * nothing does, the folder that would hold it.
 */
#include "engine/core/OutputFileCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> OutputFileCheck::Problem(const std::filesystem::path& path,
                                                    const std::string& what) {
    const std::string named = what + " " + path.string();
    struct stat info {};
    // stat follows links, so a link to a regular file passes.
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return "The " + named + " exists and is not a regular file; it is left alone.";
        return std::nullopt;
    }
    if (errno != ENOENT) return "The " + named + " cannot be used: " + std::strerror(errno) + ".";
    // A bare name such as shot.png has no parent part, so the current folder is checked.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
        return "The folder of the " + named + " does not exist.";
    return std::nullopt;
}

}  // namespace engine
