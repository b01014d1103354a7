#include "tools/fill_converter/addons/AddonsConverter.h"

#include <exception>
#include <string>

#include "catalogue/FillFileNames.h"
#include "engine/core/Errors.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/ElementsSorterByNaturalName.h"
#include "tools/fill_converter/addons/AddonFilesConverter.h"
#include "tools/fill_converter/addons/AddonToDatabaseSerializer.h"
#include "tools/fill_converter/files/FileOperations.h"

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

    std::vector<std::shared_ptr<AddonFilesConverter>> converters;
    const auto sorted = ElementsSorterByNaturalName::SortByNaturalNumber(folders);
    for (const fs::path folder : sorted) {
        const std::string name = folder.filename().string();
        _progress->BeginFolder(std::string(FillFileNames::SourceAddonsDirectoryName) + "/" + name);
        try {
            const fs::path convertedFolder = convertedAddons / name;
            FileOperations::CreateFolder(convertedFolder);
            auto converter =
                std::make_shared<AddonFilesConverter>(folder, convertedFolder, _convertedFillFolderPath);
            converters.push_back(converter);
            converter->Convert();
            auto write = _serializer->WriteToDatabase(*converter);
            co_await std::move(write);
            std::error_code sizeError;
            const auto packed = fs::file_size(converter->AddonFilePath(), sizeError);
            _progress->CountAddon(static_cast<int>(converter->ImageFileKeys().size()),
                                  sizeError ? 0 : packed);
        } catch (...) {
            std::throw_with_nested(engine::Error("В папке " + name + " проблема."));
        }
        _progress->FinishFolder();
    }
    CheckForLocalesCount(converters);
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
