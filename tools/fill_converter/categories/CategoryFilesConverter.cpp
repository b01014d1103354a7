/*
 * Gathers one category folder's data into public fields for later use. Convert() fills them and
 * has to run first: before it the id is 0, the name is default-made and PreviewImageFileKey()
 * gives nothing. The file key is worked out on demand from the copied icon's path.
 */
#include "tools/fill_converter/categories/CategoryFilesConverter.h"

#include "tools/fill_converter/PathExtensions.h"
#include "tools/fill_converter/categories/CategoryIdConverter.h"
#include "tools/fill_converter/categories/CategoryNameConverter.h"
#include "tools/fill_converter/categories/PreviewImageConverter.h"

namespace fill_converter::categories {

CategoryFilesConverter::CategoryFilesConverter(std::filesystem::path pathToCategoryFillFolder,
                                               std::filesystem::path pathToConvertedCategoryFolder,
                                               std::filesystem::path platformDependentPath)
    : PathToCategoryFillFolder(std::move(pathToCategoryFillFolder)),
      _pathToConvertedCategoryFolder(std::move(pathToConvertedCategoryFolder)),
      _platformDependentPath(std::move(platformDependentPath)) {}

void CategoryFilesConverter::Convert() {
    // Only the last of these steps writes to disk, so a folder with a bad id or no name file
    // throws before its icon is copied.
    CategoryId = CategoryIdConverter::GetCategoryId(PathToCategoryFillFolder);
    СategoryName = CategoryNameConverter::GetCategoryName(PathToCategoryFillFolder);
    _previewImagePath =
        PreviewImageConverter::ConvertPreviewImage(PathToCategoryFillFolder, _pathToConvertedCategoryFolder);
}

std::optional<std::string> CategoryFilesConverter::PreviewImageFileKey() const {
    // An empty path counts as no icon, just like an absent one.
    if (!_previewImagePath || _previewImagePath->empty()) return std::nullopt;
    return PathExtensions::ConvertToServerFormat(*_previewImagePath, _platformDependentPath);
}

}  // namespace fill_converter::categories
