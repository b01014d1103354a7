#pragma once
// A category's name from its "ЛОКАЛИЗАЦИЯ.txt": per language section, the whole section text.

#include <filesystem>

#include "catalogue/LocalizedString.h"

namespace fill_converter::categories {

class CategoryNameConverter {
public:
    // Throws engine::FileNotFound when the folder has no "ЛОКАЛИЗАЦИЯ.txt".
    static catalogue::LocalizedString GetCategoryName(const std::filesystem::path& pathToCategoryFillFolder);
};

}  // namespace fill_converter::categories
