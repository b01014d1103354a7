/*
 * Converts the fill's category folders one after another in natural order. For each folder the
 * files are converted first, then its rows are written and awaited before the next folder starts.
 * Progress is reported around each step, and the converters are kept to the end so that their
 * locale counts can be compared. The first failure stops the run, wrapped in an error that names
 * the folder.
 */
#include "tools/fill_converter/categories/CategoriesConverter.h"

#include <exception>
#include <string>

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/ElementsSorterByNaturalName.h"
#include "tools/fill_converter/categories/CategoryFilesConverter.h"
#include "tools/fill_converter/categories/CategoryToDatabaseSerializer.h"
#include "tools/fill_converter/files/FileOperations.h"

namespace fill_converter::categories {
namespace fs = std::filesystem;
using catalogue::FillFileNames;

CategoriesConverter::CategoriesConverter(fs::path fillFolderPath, fs::path convertedFillFolderPath,
                                         std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor,
                                         std::shared_ptr<ConversionProgress> progress)
    : _fillFolderPath(std::move(fillFolderPath)),
      _convertedFillFolderPath(std::move(convertedFillFolderPath)),
      _serializer(std::make_shared<CategoryToDatabaseSerializer>(std::move(commandExecutor))),
      _progress(progress ? std::move(progress) : std::make_shared<ConversionProgress>()) {}

engine::Task<void> CategoriesConverter::Convert() {
    // Kept in the coroutine's frame, so the object and its members outlast each co_await even if
    // the caller drops its pointer. The object must already be owned by a shared_ptr.
    auto self = shared_from_this();
    const fs::path categoriesFolder = _fillFolderPath / FillFileNames::SourceCategoriesDirectoryName;
    std::error_code error;
    // Categories are optional: without the folder the run ends here, before any output folder is
    // made. A folder that exists but has no subfolders is an error instead.
    if (!fs::exists(categoriesFolder, error)) co_return;

    std::vector<std::string> folders;
    for (const auto& folder : FileOperations::ListSubFolders(categoriesFolder))
        folders.push_back(folder.string());
    if (folders.empty())
        throw engine::FileNotFound("В папке " + categoriesFolder.string() +
                                   " нет ни одной папки категории (уберите её, если категорий нет)");

    const fs::path convertedCategories =
        _convertedFillFolderPath / FillFileNames::ResultCategoriesDirectoryName;
    FileOperations::CreateFolder(convertedCategories);

    std::vector<std::shared_ptr<CategoryFilesConverter>> converters;
    const auto sorted = ElementsSorterByNaturalName::SortByNaturalNumber(folders);
    for (const fs::path folder : sorted) {
        const std::string name = folder.filename().string();
        _progress->BeginFolder(std::string(FillFileNames::SourceCategoriesDirectoryName) + "/" + name);
        try {
            const fs::path convertedFolder = convertedCategories / name;
            FileOperations::CreateFolder(convertedFolder);
            auto converter =
                std::make_shared<CategoryFilesConverter>(folder, convertedFolder, _convertedFillFolderPath);
            // The list shares ownership, so the converter passed by reference to the serializer
            // below stays alive during the write and is still there for the final locale check.
            converters.push_back(converter);
            converter->Convert();
            auto write = _serializer->WriteToDatabase(*converter);
            co_await std::move(write);
            _progress->CountCategory();
        } catch (...) {
            // The original exception stays nested inside the new one, so its cause can still be
            // read. FinishFolder is skipped, and what earlier folders produced is not undone here.
            std::throw_with_nested(engine::Error("В папке " + name + " проблема."));
        }
        _progress->FinishFolder();
    }
    // The check compares folders with each other, so it waits until all of them are converted; by
    // then their rows have been written.
    CheckForLocalesCount(converters);
}

void CategoriesConverter::CheckForLocalesCount(
    const std::vector<std::shared_ptr<CategoryFilesConverter>>& categoryFilesConverters) {
    if (categoryFilesConverters.empty()) return;
    // The first folder sets the expected count: with 2, 2 and 3 locales the third folder is the
    // one named in the error. The member's first letter is a Cyrillic С, so typing it in Latin
    // won't match.
    const std::size_t count = categoryFilesConverters.front()->СategoryName.Count();
    for (const auto& converter : categoryFilesConverters) {
        if (converter->СategoryName.Count() != count)
            throw engine::ArgumentError("Неверное количество локалей в папке " +
                                        converter->PathToCategoryFillFolder.string());
    }
}

}  // namespace fill_converter::categories
