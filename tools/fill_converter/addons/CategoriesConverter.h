#pragma once
// The category ids an add-on belongs to, from its "КАТЕГОРИИ.txt" ("3, 7").

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fill_converter::addons {

class CategoriesConverter {
public:
    // Absent when the add-on has no categories file. Throws engine::ArgumentError, naming the file, for
    // a piece that is not a decimal integer (an empty piece from a trailing "," included).
    static std::optional<std::vector<int>> GetCategories(const std::filesystem::path& pathToAddonFillFolder);
    // Throws engine::ArgumentError naming the piece.
    static std::vector<int> ConvertToInt(const std::vector<std::string>& textCategories);
};

}  // namespace fill_converter::addons
