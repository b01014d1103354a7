#pragma once
// The writable root of copied content: "FillData" in the app's data folder. Every copy from the
// package lands below it, at the key's path.

#include <filesystem>

#include "engine/core/AppPaths.h"

namespace delivery {

class FolderToSave {
public:
    static constexpr const char* FolderName = "FillData";
    // Follows the data folder (set once at start by the command line; tests point it elsewhere).
    static std::filesystem::path FolderPath() { return engine::AppPaths::DataFolder() / FolderName; }
};

}  // namespace delivery
