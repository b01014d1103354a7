#pragma once
// Checks a game package as the game reads it on import, without changing anything:
//   .mcpack  a readable zip with manifest.json at its root (or in its single top folder);
//   .mcaddon a readable zip holding one or more packs (folders with a manifest.json, or nested
//            .mcpack and .mcworld files), each checked as such;
//   .mcworld a readable zip with level.dat at its root (or in its single top folder); no manifest.
// Manifests are checked by ManifestChecker.

#include <filesystem>
#include <string>
#include <vector>

namespace fill_converter::packages {

class PackageChecker {
public:
    struct Result {
        std::vector<std::string> problems;     // in Russian; those of inner packs name the inner path
        std::vector<std::string> headerUuids;  // of the packs found (lower case), for duplicates
    };

    // The kind is taken from the extension (".mcpack", ".mcaddon" or ".mcworld").
    static Result Check(const std::filesystem::path& package);
    // The same for the bytes of a package named `name` (a package inside an .mcaddon).
    static Result CheckData(const std::string& name, const std::string& data);
};

}  // namespace fill_converter::packages
