#include "tools/fill_converter/addons/AddonsConverter.h"

#include <deque>
#include <exception>
#include <set>
#include <string>

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "engine/tasks/TaskPool.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/ElementsSorterByNaturalName.h"
#include "tools/fill_converter/addons/AddonFilesConverter.h"
#include "tools/fill_converter/addons/AddonToDatabaseSerializer.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "tools/fill_converter/files/TemporaryFolder.h"
#include "tools/fill_converter/packages/AddonTypeDetector.h"
#include "tools/fill_converter/packages/FillPackageChecks.h"

namespace fill_converter::addons {
namespace fs = std::filesystem;
using catalogue::FillFileNames;

AddonsConverter::AddonsConverter(fs::path fillFolderPath, fs::path convertedFillFolderPath,
                                 std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor,
                                 std::shared_ptr<ConversionProgress> progress)
    : _fillFolderPath(std::move(fillFolderPath)),
      _convertedFillFolderPath(std::move(convertedFillFolderPath)),
      _serializer(std::make_shared<AddonToDatabaseSerializer>(std::move(commandExecutor))),
      _progress(progress ? std::move(progress) : std::make_shared<ConversionProgress>()) {}

engine::Task<void> AddonsConverter::Convert() {
    auto self = shared_from_this();
    const fs::path addonsFolder = _fillFolderPath / FillFileNames::SourceAddonsDirectoryName;
    std::vector<std::string> folders;
    for (const auto& folder : FileOperations::ListSubFolders(addonsFolder))
        folders.push_back(folder.string());
    if (folders.empty())
        throw engine::FileNotFound("В папке " + addonsFolder.string() + " нет ни одной папки аддона");

    const fs::path convertedAddons = _convertedFillFolderPath / FillFileNames::ResultAddonsDirectoryName;
    FileOperations::CreateFolder(convertedAddons);

    // One private folder for packing serves every add-on of the run; it goes when the run ends.
    const auto scratch = TemporaryFolder::ForThisRun();
    const auto sorted = ElementsSorterByNaturalName::SortByNaturalNumber(folders);
    std::vector<std::shared_ptr<AddonFilesConverter>> converters;
    for (const fs::path folder : sorted) {
        const fs::path convertedFolder = convertedAddons / folder.filename();
        converters.push_back(std::make_shared<AddonFilesConverter>(folder, convertedFolder,
                                                                   _convertedFillFolderPath, scratch));
    }

    // The files of the next add-ons are converted on worker threads while the rows of this one are
    // written: the file work takes about twice as long as the rows. Statements still run one at a time
    // and in order, and the first failure in folder order is the one reported.
    constexpr std::size_t kFilesAhead = 2;
    // The package checks of each folder, made by its file job (after the packages got their final names)
    // and reported here in folder order.
    std::vector<packages::FillPackageChecks::FolderResults> checked(converters.size());
    packages::FillPackageChecks checks(_progress);
    std::set<std::string> keysTaken;
    auto convertFiles = [&checked](std::size_t index, std::shared_ptr<AddonFilesConverter> converter,
                                   std::shared_ptr<ConversionProgress> progress) {
        progress->BeginFolder(std::string(FillFileNames::SourceAddonsDirectoryName) + "/" +
                              converter->PathToAddonFillFolder.filename().string());
        auto* results = &checked[index];
        auto work = [converter, results] {
            FileOperations::CreateFolder(converter->ConvertedFolder());
            converter->Convert();
            *results = packages::FillPackageChecks::CheckFolder(converter->PathToAddonFillFolder);
        };
        return engine::TaskPool::Run(std::move(work));
    };
    std::deque<engine::Task<void>> files;  // the jobs of converters[done], converters[done + 1], ...
    std::size_t started = 0;
    for (std::size_t i = 0; i < converters.size(); ++i) {
        const auto& converter = converters[i];
        const std::string name = converter->PathToAddonFillFolder.filename().string();
        std::exception_ptr failure;
        while (started < converters.size() && started <= i + kFilesAhead) {
            files.push_back(convertFiles(started, converters[started], _progress));
            ++started;
        }
        try {
            co_await std::move(files.front());
        } catch (...) {
            failure = std::current_exception();
        }
        files.pop_front();
        if (!failure) {
            while (started < converters.size() && started <= i + kFilesAhead) {
                files.push_back(convertFiles(started, converters[started], _progress));
                ++started;
            }
            try {
                catalogue::AddonDetails details;
                details.Type = packages::AddonTypeDetector::TypeOf(checked[i]);
                std::error_code sizeError;
                const auto size = fs::file_size(converter->AddonFilePath(), sizeError);
                details.FileSize = sizeError ? 0 : static_cast<std::int64_t>(size);
                auto write = _serializer->WriteToDatabase(*converter, StableKey(name, checked[i], keysTaken), details);
                co_await std::move(write);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) {
            // Let the file jobs that are under way finish: nothing may touch the output after the run.
            for (auto& job : files) {
                try {
                    co_await std::move(job);
                } catch (...) {
                }
            }
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                std::throw_with_nested(engine::Error("В папке " + name + " проблема."));
            }
        }
        checks.Report(name, checked[i]);
        std::error_code sizeError;
        const auto packed = fs::file_size(converter->AddonFilePath(), sizeError);
        _progress->CountAddon(static_cast<int>(converter->ImageFileKeys().size()), sizeError ? 0 : packed);
        _progress->FinishFolder();
    }
    CheckForLocalesCount(converters);
}

std::string AddonsConverter::StableKey(const std::string& folderName,
                                       const packages::FillPackageChecks::FolderResults& packages,
                                       std::set<std::string>& taken) {
    // The first package's first pack names the add-on; a uuid another add-on already took (a package
    // problem the checks report) or none at all leaves the folder's name, unique among the folders.
    std::string key = folderName;
    for (const auto& [package, result] : packages) {
        if (result.headerUuids.empty()) continue;
        if (!taken.contains(result.headerUuids.front())) key = result.headerUuids.front();
        break;
    }
    if (!taken.insert(key).second) {
        // A folder named like an earlier add-on's uuid: made unique, never a failed run.
        int suffix = 2;
        while (!taken.insert(folderName + "#" + std::to_string(suffix)).second) ++suffix;
        key = folderName + "#" + std::to_string(suffix);
    }
    return key;
}

void AddonsConverter::CheckForLocalesCount(
    const std::vector<std::shared_ptr<AddonFilesConverter>>& addonFilesConverters) {
    if (addonFilesConverters.empty()) return;
    const std::size_t count = addonFilesConverters.front()->AddonName.Count();
    for (const auto& converter : addonFilesConverters) {
        if (converter->AddonName.Count() != count || converter->Description.Count() != count)
            throw engine::ArgumentError("Неверное количество локалей в папке " +
                                        converter->PathToAddonFillFolder.string());
    }
}

}  // namespace fill_converter::addons
