#pragma once
// Checks a game package as the game reads it on import, without changing anything:
//   .mcpack  a readable zip with manifest.json at its root (or in its single top folder);
//   .mcaddon a readable zip holding one or more packs (folders with a manifest.json, or nested
//            .mcpack and .mcworld files), each checked as such;
//   .mcworld a readable zip with level.dat at its root (or in its single top folder); no manifest.
// Manifests are checked by ManifestChecker. An entry whose name leads out of the folder the package is
// unpacked into ("../x", "/x", "a/../../x") is unsafe: the conversion refuses such a package. What is read
// from a package is held in memory, within limits checked against the archive's header before reading.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fill_converter::packages {

class PackageChecker {
public:
    struct Limits {
        std::uint64_t manifestBytes = 1u << 20;         // a manifest is a few KB
        std::uint64_t nestedPackageBytes = 256u << 20;  // a pack or world inside an .mcaddon, read whole
    };

    struct Result {
        std::vector<std::string> problems;     // in Russian; those of inner packs name the inner path
        std::vector<std::string> unsafe;       // entries that climb out, in the same form
        std::vector<std::string> headerUuids;  // of the packs found (lower case), for duplicates
        std::vector<std::string> moduleTypes;  // of every pack found, in order
        bool holdsWorld = false;               // it is a world or holds one
    };

    // The kind is taken from the extension (".mcpack", ".mcaddon" or ".mcworld").
    static Result Check(const std::filesystem::path& package);
    static Result Check(const std::filesystem::path& package, const Limits& limits);
    // The same for the bytes of a package named `name` (a package inside an .mcaddon).
    static Result CheckData(const std::string& name, const std::string& data);
    static Result CheckData(const std::string& name, const std::string& data, const Limits& limits);
};

}  // namespace fill_converter::packages
