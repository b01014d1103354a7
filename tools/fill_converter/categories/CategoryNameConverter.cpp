/*
 * Reads the folder's localization file into a dictionary and builds the localized name from it,
 * once the file is known to exist.
 */
#include "tools/fill_converter/categories/CategoryNameConverter.h"

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/StringToLocalizedStringConverter.h"

namespace fill_converter::categories {

catalogue::LocalizedString CategoryNameConverter::GetCategoryName(
    const std::filesystem::path& pathToCategoryFillFolder) {
    const auto file = pathToCategoryFillFolder / catalogue::FillFileNames::SourceCategoryNameFileName;
    std::error_code error;
    // This overload does not throw: a path whose status cannot be read also gives false and is
    // reported as missing.
    if (!std::filesystem::exists(file, error))
        throw engine::FileNotFound("В папке " + pathToCategoryFillFolder.string() + " нет локализаций");
    return catalogue::LocalizedString::FromDictionary(
        StringToLocalizedStringConverter::ReadLanguageFile(file));
}

}  // namespace fill_converter::categories
