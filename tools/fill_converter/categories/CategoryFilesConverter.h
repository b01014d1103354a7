#pragma once
// Converts one category folder: its id from the folder name, its name, and a copy of its icon if any.

#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/LocalizedString.h"

namespace fill_converter::categories {

class CategoryFilesConverter {
public:
    CategoryFilesConverter(std::filesystem::path pathToCategoryFillFolder,
                           std::filesystem::path pathToConvertedCategoryFolder,
                           std::filesystem::path platformDependentPath);

    void Convert();

    std::filesystem::path PathToCategoryFillFolder;
    // The copied icon; absent when the category has none.
    std::optional<std::filesystem::path> _previewImagePath;

    int CategoryId = 0;
    // The first letter is the Cyrillic С (U+0421), as the name has always been spelled.
    catalogue::LocalizedString СategoryName;

    // Absent when there is no icon.
    std::optional<std::string> PreviewImageFileKey() const;

private:
    std::filesystem::path _pathToConvertedCategoryFolder;
    std::filesystem::path _platformDependentPath;
};

}  // namespace fill_converter::categories
