#pragma once
// The writable root of copied content: "FillData" in the app's data folder. Every copy from the
// package lands below it, at the key's path. Header-only so that the file loaders can use it without
// depending on the store library that uses them.

#include <filesystem>

#include "engine/core/AppPaths.h"

namespace catalogue {

class FolderToSave {
public:
    static constexpr const char* FolderName = "FillData";
    // Follows the data folder (set once at start by the command line; tests point it elsewhere).
    static std::filesystem::path FolderPath() { return engine::AppPaths::DataFolder() / FolderName; }
};

}  // namespace catalogue
