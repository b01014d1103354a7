#pragma once
// File keys: paths below the converted content's root, with "/" between the parts.

#include <filesystem>
#include <string>

namespace fill_converter {

class PathExtensions {
public:
    // The key of a path below the root (root/addons/12/icon.png gives addons/12/icon.png). Both paths
    // are made absolute and normalised first; only the leading root is removed, so a folder that happens
    // to be named like the root stays in the key. Throws engine::ArgumentError for a path that is not
    // below the root.
    static std::string ConvertToServerFormat(const std::filesystem::path& localPath,
                                             const std::filesystem::path& platformDependentPath);
};

}  // namespace fill_converter
