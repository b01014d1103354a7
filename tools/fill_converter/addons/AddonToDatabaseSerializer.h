#pragma once
// Writes the rows of one converted add-on: its two texts, the Addon row, its screenshots, its file and
// its categories, each statement awaited before the next. Make it with std::make_shared: its tasks keep
// it alive.

#include <memory>

#include "engine/tasks/Task.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace fill_converter::addons {

class AddonFilesConverter;

class AddonToDatabaseSerializer : public std::enable_shared_from_this<AddonToDatabaseSerializer> {
public:
    explicit AddonToDatabaseSerializer(std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor);

    // The converter must stay alive until the task ends. (The parameter's С is Cyrillic.)
    engine::Task<void> WriteToDatabase(const AddonFilesConverter& filesСonverter);
    // The new add-on's Id.
    engine::Task<int> AddToAddonsTable(const AddonFilesConverter& converter);
    engine::Task<void> AddDataToAddonsImagesTable(const AddonFilesConverter& converter, int addonId);
    engine::Task<void> AddDataToAddonFilesTable(const AddonFilesConverter& converter, int addonId);
    engine::Task<void> AddDataToAddonsCategoriesTable(const AddonFilesConverter& converter, int addonId);

private:
    std::shared_ptr<catalogue::DataBaseCommandExecutor> _commandExecutor;
};

}  // namespace fill_converter::addons
