#pragma once
// Writes the rows of one converted add-on: its two texts, the Addon row, its screenshots, its file, its
// categories, its stable key and its details, in that order, one statement after another. The rows that follow the Addon row go in
// one execution: each is still its own statement and commits on its own, but they cost one trip to the
// worker thread instead of one each. Make it with std::make_shared: its tasks keep
// it alive.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/addon_details/AddonDetails.h"
#include "engine/tasks/Task.h"

namespace catalogue {
class DataBaseCommandExecutor;
class ICommand;
}  // namespace catalogue

namespace fill_converter::addons {

class AddonFilesConverter;

class AddonToDatabaseSerializer : public std::enable_shared_from_this<AddonToDatabaseSerializer> {
public:
    explicit AddonToDatabaseSerializer(std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor);

    // The converter must stay alive until the task ends. (The parameter's С is Cyrillic.)
    // `details`: the add-on's type and file size (its AddonId is set here).
    engine::Task<void> WriteToDatabase(const AddonFilesConverter& filesСonverter, std::string key,
                                       catalogue::AddonDetails details);
    // The new add-on's Id.
    engine::Task<int> AddToAddonsTable(const AddonFilesConverter& converter);
    engine::Task<void> AddDataToAddonsImagesTable(const AddonFilesConverter& converter, int addonId);
    engine::Task<void> AddDataToAddonFilesTable(const AddonFilesConverter& converter, int addonId);
    engine::Task<void> AddDataToAddonsCategoriesTable(const AddonFilesConverter& converter, int addonId);

private:
    using Commands = std::vector<std::shared_ptr<const catalogue::ICommand>>;
    static Commands ImagesCommands(const AddonFilesConverter& converter, int addonId);
    static Commands FilesCommands(const AddonFilesConverter& converter, int addonId);
    static Commands CategoriesCommands(const AddonFilesConverter& converter, int addonId);
    static Commands KeyCommands(int addonId, std::string key, catalogue::AddonDetails details);
    // Runs the statements in order in one execution.
    engine::Task<void> Run(Commands commands);

    std::shared_ptr<catalogue::DataBaseCommandExecutor> _commandExecutor;
};

}  // namespace fill_converter::addons
