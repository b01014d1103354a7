/*
 * Finds the icon by its stem and copies it under its own file name, so the extension survives; a
 * missing icon is a normal result, not an error.
 */
#include "tools/fill_converter/categories/PreviewImageConverter.h"

#include "catalogue/FillFileNames.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter::categories {

std::optional<std::filesystem::path> PreviewImageConverter::GetPreviewImagePath(
    const std::filesystem::path& pathToCategoryFillFolder) {
    return FileOperations::FindFileByStem(pathToCategoryFillFolder,
                                          catalogue::FillFileNames::PreviewCategoryImageName);
}

std::optional<std::filesystem::path> PreviewImageConverter::ConvertPreviewImage(
    const std::filesystem::path& pathToCategoryFillFolder,
    const std::filesystem::path& pathToConvertedCategoryFolder) {
    const auto icon = GetPreviewImagePath(pathToCategoryFillFolder);
    if (!icon) return std::nullopt;
    const auto copy = pathToConvertedCategoryFolder / icon->filename();
    // CopyNew throws when the target exists, so a second conversion into the same folder fails
    // here instead of replacing the icon.
    FileOperations::CopyNew(*icon, copy);
    return copy;
}

}  // namespace fill_converter::categories
