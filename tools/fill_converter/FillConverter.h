#pragma once
// Converts a fill into the converted content root: rebuilds "objectsList.db" and writes the "categories"
// and "addons" folders. The output folder must exist and should be empty. Make it with std::make_shared:
// its task keeps it alive.

#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/FillFileNames.h"
#include "engine/tasks/Task.h"

namespace engine {
class FolderLock;
}

namespace catalogue {
class CreateLocalizationCommand;
class DataBaseCommandExecutor;
}  // namespace catalogue

namespace fill_converter {

class ConversionProgress;

class FillConverter : public std::enable_shared_from_this<FillConverter> {
public:
    // The locale list is looked up from the process's working folder unless the path is absolute.
    FillConverter(std::filesystem::path fillFolderPath, std::filesystem::path convertedFillFolderPath,
                  std::string availableLocalesFilePath = catalogue::FillFileNames::AvailableLocalesFileName,
                  std::shared_ptr<ConversionProgress> progress = nullptr);

    // The whole conversion. The catalogue is written under a temporary name beside objectsList.db and
    // takes that name, replacing an older one, only when the run succeeded; a failed run removes it (the
    // files copied before the failure stay). The output folder is locked for the run: a second run into
    // it fails at once, touching nothing. The executor is disposed on every path.
    engine::Task<void> Convert();
    engine::Task<void> CreateDatabase();
    std::shared_ptr<catalogue::CreateLocalizationCommand> GetCreateLocalizationTableCommand() const;
    // The categories first, so that their rows exist before an add-on names them.
    engine::Task<void> ConvertFill();

private:
    // Two runs into one output would write one catalogue at once: the second is refused.
    std::unique_ptr<engine::FolderLock> LockOutput() const;

    std::filesystem::path _fillFolderPath;
    std::filesystem::path _convertedFillFolderPath;
    std::shared_ptr<catalogue::DataBaseCommandExecutor> _commandExecutor;
    std::string _availableLocalesFilePath;
    std::shared_ptr<ConversionProgress> _progress;
};

}  // namespace fill_converter
