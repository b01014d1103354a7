#pragma once
// Packs an add-on's package files (.mcpack, .mcaddon, .mcworld) into one .mcaddon archive with a random
// name in the converted folder; the entries sit at the archive's root, stored without compression.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fill_converter {
class TemporaryFolder;
}

namespace fill_converter::addons {

class McaddonConverter {
public:
    // The archive's path. Throws engine::FileNotFound when the folder holds no package. `scratch` as for
    // CompressToOneFile.
    static std::filesystem::path UniteAddonsInOneAddon(
        const std::filesystem::path& pathToAddonFillFolder,
        const std::filesystem::path& pathToConvertedAddonFolder,
        const std::shared_ptr<TemporaryFolder>& scratch = nullptr);
    // Puts the packages, under their own names, into a private temporary folder (as hard links where the
    // file system allows, copies otherwise) and archives them from there. The folder is the call's own:
    // inside `scratch` when given (a conversion run shares one), else in the system's temporary folder;
    // it is removed on every path.
    static void CompressToOneFile(const std::vector<std::filesystem::path>& addonPathesToCompress,
                                  const std::filesystem::path& resultAddonPath,
                                  const std::shared_ptr<TemporaryFolder>& scratch = nullptr);
    // The packages directly in the folder, by name.
    static std::vector<std::filesystem::path> GetAddonsPathes(
        const std::filesystem::path& pathToAddonFillFolder);
    // Renames x.mcpack.zip (and the like) in place to x.mcpack, logging each rename.
    static void RemoveZipExtensionInAddons(const std::filesystem::path& pathToFolderWithAddons);
    // Throws engine::ArgumentError naming the package when its file name cannot be an entry name: not
    // UTF-8, or with a control character other than a tab or a line break.
    static void CheckEntryName(const std::filesystem::path& package);
    // ".mcpack", ".mcaddon" or ".mcworld", compared with case.
    static bool IsExtensionIsMineAddon(const std::string& extension);
};

}  // namespace fill_converter::addons
