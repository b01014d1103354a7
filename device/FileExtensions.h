#pragma once
// Folder helpers.

#include <filesystem>

namespace device {

class FileExtensions {
public:
    // Copies the files of `sourceDir` into `destinationDir` (created when missing). An existing file is
    // replaced with `overwrite` and otherwise fails the copy (filesystem_error, file exists); with
    // `recursive` also every sub-folder, whose levels are always copied recursively and always replace.
    // Throws FileNotFound "Source directory not found: <full path>" when the source is missing; other file
    // errors pass as std::filesystem::filesystem_error.
    static void CopyDirectory(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& destinationDir, bool recursive, bool overwrite);
};

}  // namespace device
