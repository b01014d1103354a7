/*
 * Turns an add-on's optional categories file into ids: the text is split at commas, each piece is
 * trimmed and parsed, and a parse error gets the file's path on its way out.
 */
#include "tools/fill_converter/addons/CategoriesConverter.h"

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/text/TextFileReader.h"
#include "tools/fill_converter/text/UnicodeText.h"

namespace fill_converter::addons {

std::vector<int> CategoriesConverter::ConvertToInt(const std::vector<std::string>& textCategories) {
    std::vector<int> ids;
    for (const auto& text : textCategories) {
        // Splitting "3, 7" at the comma leaves a space before the 7, so pieces are trimmed before
        // the empty test and the parse.
        const std::string piece = UnicodeText::Trim(text);
        if (piece.empty()) throw engine::ArgumentError("пустой номер категории (лишняя запятая?)");
        const auto id = UnicodeText::ParseInt32(piece);
        if (!id) throw engine::ArgumentError("\"" + piece + "\" не номер категории: нужно целое число");
        ids.push_back(*id);
    }
    return ids;
}

std::optional<std::vector<int>> CategoriesConverter::GetCategories(
    const std::filesystem::path& pathToAddonFillFolder) {
    const auto file = pathToAddonFillFolder / catalogue::FillFileNames::SourceCategoriesFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const std::string text = TextFileReader::ReadAllText(file);
    try {
        return ConvertToInt(UnicodeText::Split(text, ','));
    } catch (const engine::ArgumentError& e) {
        // ConvertToInt knows only the piece, so the path is added here; read errors arise outside
        // the try and pass unchanged.
        throw engine::ArgumentError("Файл " + file.string() + ": " + e.what());
    }
}

}  // namespace fill_converter::addons
