#pragma once
// Converts every category folder of the fill's "КАТЕГОРИИ" (when there is one), in natural order.
// Make it with std::make_shared: its task keeps it alive.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace fill_converter {
class ConversionProgress;
}

namespace fill_converter::categories {

class CategoryFilesConverter;
class CategoryToDatabaseSerializer;

class CategoriesConverter : public std::enable_shared_from_this<CategoriesConverter> {
public:
    CategoriesConverter(std::filesystem::path fillFolderPath, std::filesystem::path convertedFillFolderPath,
                        std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor,
                        std::shared_ptr<ConversionProgress> progress = nullptr);

    // A failure inside a category folder ends the run with "В папке <name> проблема." around its cause.
    engine::Task<void> Convert();
    // Every category's name must have as many locales as the first one's.
    static void CheckForLocalesCount(
        const std::vector<std::shared_ptr<CategoryFilesConverter>>& categoryFilesConverters);

private:
    std::filesystem::path _fillFolderPath;
    std::filesystem::path _convertedFillFolderPath;
    std::shared_ptr<CategoryToDatabaseSerializer> _serializer;
    std::shared_ptr<ConversionProgress> _progress;
};

}  // namespace fill_converter::categories
