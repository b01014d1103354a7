/*
 * Parses the last component of the folder's path as the id and turns a failed parse into an error
 * that quotes the name.
 */
#include "tools/fill_converter/categories/CategoryIdConverter.h"

#include "engine/core/Errors.h"
#include "tools/fill_converter/text/UnicodeText.h"

namespace fill_converter::categories {

int CategoryIdConverter::GetCategoryId(const std::filesystem::path& pathToCategoryFillFolder) {
    // filename() is empty for a path ending in a slash, so the path must come without one.
    const std::string name = pathToCategoryFillFolder.filename().string();
    const auto id = UnicodeText::ParseInt32(name);
    if (!id)
        throw engine::ArgumentError("Имя папки категории \"" + name +
                                    "\" не число: папка категории называется её номером");
    return *id;
}

}  // namespace fill_converter::categories
