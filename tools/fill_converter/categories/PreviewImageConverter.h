#pragma once
// A category's optional icon: the first file of its folder named "icon" with any extension, copied under
// the same name into the converted folder.

#include <filesystem>
#include <optional>

namespace fill_converter::categories {

class PreviewImageConverter {
public:
    // The copy's path, or nothing when the category has no icon.
    static std::optional<std::filesystem::path> ConvertPreviewImage(
        const std::filesystem::path& pathToCategoryFillFolder,
        const std::filesystem::path& pathToConvertedCategoryFolder);
    static std::optional<std::filesystem::path> GetPreviewImagePath(
        const std::filesystem::path& pathToCategoryFillFolder);
};

}  // namespace fill_converter::categories
