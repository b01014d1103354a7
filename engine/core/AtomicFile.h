#pragma once
// Whole-file writes that never leave a half-written file behind: the text goes to a temporary file in
// the same folder, is flushed and synced, and only then renamed over the target. A failed write
// leaves the previous file exactly as it was and throws the matching error kind (FileError.h).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Creates the folder when needed.
    static void Write(const std::filesystem::path& path, std::string_view contents);
    // The whole file; FileNotFound when it is missing, other kinds as FileError maps them.
    static std::string Read(const std::filesystem::path& path);
};

}  // namespace engine
