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
    // Like Write, but where no temporary file may be made beside an existing file that may itself be
    // written (a folder without write access), the file is overwritten in place, cut to length and
    // synced: not atomic, yet the change is kept. Returns true when it had to write in place.
    static bool WriteOrInPlace(const std::filesystem::path& path, std::string_view contents);
    // Removes the temporary files that Write leaves for this file when the process is killed mid-way
    // (".<name>.<8 letters or digits>.tmp" beside it); call it before the first write. Other files are
    // never touched. Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& path);
    // The whole file; FileNotFound when it is missing, other kinds as FileError maps them.
    static std::string Read(const std::filesystem::path& path);
};

}  // namespace engine
