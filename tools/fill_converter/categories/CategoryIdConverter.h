#pragma once
// A category's id: its folder's name read as a decimal integer (7 and 007 both give 7).

#include <filesystem>

namespace fill_converter::categories {

class CategoryIdConverter {
public:
    // Throws engine::ArgumentError for a name that is not a decimal integer.
    static int GetCategoryId(const std::filesystem::path& pathToCategoryFillFolder);
};

}  // namespace fill_converter::categories
