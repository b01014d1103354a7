/*
 * Runs the converters for the parts of one add-on folder and keeps their results as public values
 * and private output paths. Convert has to finish before the key methods are called, because those
 * turn the stored paths into keys, and the paths are empty until then. Nothing here touches the
 * database; AddonToDatabaseSerializer reads the results afterwards.
 */
#include "tools/fill_converter/addons/AddonFilesConverter.h"

#include "tools/fill_converter/PathExtensions.h"
#include "tools/fill_converter/addons/CategoriesConverter.h"
#include "tools/fill_converter/addons/DescriptionFileConverter.h"
#include "tools/fill_converter/addons/ImagesConverter.h"
#include "tools/fill_converter/addons/McaddonConverter.h"
#include "tools/fill_converter/addons/PreviewImageConverter.h"
#include "tools/fill_converter/addons/VersionsConverter.h"

namespace fill_converter::addons {

// The output has to lie below platformDependentPath, or the key methods throw
// engine::ArgumentError.
AddonFilesConverter::AddonFilesConverter(std::filesystem::path pathToAddonFillFolder,
                                         std::filesystem::path pathToConvertedAddonFolder,
                                         std::filesystem::path platformDependentPath,
                                         std::shared_ptr<TemporaryFolder> scratch)
    : PathToAddonFillFolder(std::move(pathToAddonFillFolder)),
      _pathToConvertedAddonFolder(std::move(pathToConvertedAddonFolder)),
      _platformDependentPath(std::move(platformDependentPath)),
      _scratch(std::move(scratch)) {}

// Results are stored step by step, so after an exception the earlier members are set and the later
// ones still empty. Such an object is not ready to be written.
void AddonFilesConverter::Convert() {
    DescriptionFileConverter description(PathToAddonFillFolder);
    AddonName = description.GetAddonName();
    Description = description.GetDescription();
    _previewImagePath =
        PreviewImageConverter::ConvertPreviewImage(PathToAddonFillFolder, _pathToConvertedAddonFolder);
    Versions = VersionsConverter::GetVersions(PathToAddonFillFolder);
    _imagePathes = ImagesConverter::ConvertImages(PathToAddonFillFolder, _pathToConvertedAddonFolder);
    _addonPath =
        McaddonConverter::UniteAddonsInOneAddon(PathToAddonFillFolder, _pathToConvertedAddonFolder, _scratch);
    // This is the CategoriesConverter of the addons namespace, which gives the add-on's category
    // ids, not the one FillConverter uses for the category folders.
    AddonCategories = CategoriesConverter::GetCategories(PathToAddonFillFolder);
}

std::string AddonFilesConverter::PreviewImageFileKey() const {
    return PathExtensions::ConvertToServerFormat(_previewImagePath, _platformDependentPath);
}

// Builds the keys anew on each call, in the order ImagesConverter returned the paths; without
// screenshots the list is empty.
std::vector<std::string> AddonFilesConverter::ImageFileKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_imagePathes.size());
    for (const auto& image : _imagePathes)
        keys.push_back(PathExtensions::ConvertToServerFormat(image, _platformDependentPath));
    return keys;
}

std::string AddonFilesConverter::AddonFileKey() const {
    return PathExtensions::ConvertToServerFormat(_addonPath, _platformDependentPath);
}

}  // namespace fill_converter::addons
