/*
 * Ties a folder's lifetime to an object: mkdtemp makes it in the constructor, which throws on
 * failure, and the destructor deletes the tree while swallowing errors.
 */
#pragma once
// A private folder under the system's temporary folder, removed with everything in it at the end.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Errors.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "catalogue-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw engine::IOError("mkdtemp failed for " + pattern);
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would hold the same path, and whichever of the two died first would delete the folder
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

private:
    std::filesystem::path _path;
};
