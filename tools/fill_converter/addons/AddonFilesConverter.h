#pragma once
// Converts the files of one add-on folder: reads its texts, copies its icon and screenshots and packs its
// packages into the converted folder. The database rows are written afterwards from what it holds.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/LocalizedString.h"

namespace fill_converter {
class TemporaryFolder;
}

namespace fill_converter::addons {

class AddonFilesConverter {
public:
    // `scratch`: the run's temporary folder for packing (see McaddonConverter), or null.
    AddonFilesConverter(std::filesystem::path pathToAddonFillFolder,
                        std::filesystem::path pathToConvertedAddonFolder,
                        std::filesystem::path platformDependentPath,
                        std::shared_ptr<TemporaryFolder> scratch = nullptr);

    // Name and description, icon, versions, screenshots, package, categories, in that order.
    void Convert();

    std::filesystem::path PathToAddonFillFolder;

    catalogue::LocalizedString AddonName;
    catalogue::LocalizedString Description;
    std::optional<std::string> Versions;
    std::optional<std::vector<int>> AddonCategories;

    // File keys of the converted files, relative to the converted content's root.
    std::string PreviewImageFileKey() const;
    std::vector<std::string> ImageFileKeys() const;
    std::string AddonFileKey() const;
    const std::filesystem::path& AddonFilePath() const { return _addonPath; }
    const std::filesystem::path& ConvertedFolder() const { return _pathToConvertedAddonFolder; }

private:
    std::filesystem::path _pathToConvertedAddonFolder;
    std::filesystem::path _platformDependentPath;
    std::filesystem::path _previewImagePath;
    std::vector<std::filesystem::path> _imagePathes;
    std::filesystem::path _addonPath;
    std::shared_ptr<TemporaryFolder> _scratch;
};

}  // namespace fill_converter::addons
