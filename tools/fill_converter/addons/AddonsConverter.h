#pragma once
// Converts every add-on folder of the fill's "АДДОНЫ", in natural order: the files into the output's
// "addons", the rows into the catalogue. Make it with std::make_shared: its task keeps it alive.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "tools/fill_converter/packages/FillPackageChecks.h"

namespace catalogue {
class DataBaseCommandExecutor;
}

namespace fill_converter {
class ConversionProgress;
}

namespace fill_converter::addons {

class AddonFilesConverter;
class AddonToDatabaseSerializer;

class AddonsConverter : public std::enable_shared_from_this<AddonsConverter> {
public:
    AddonsConverter(std::filesystem::path fillFolderPath, std::filesystem::path convertedFillFolderPath,
                    std::shared_ptr<catalogue::DataBaseCommandExecutor> commandExecutor,
                    std::shared_ptr<ConversionProgress> progress = nullptr);

    // A failure inside an add-on folder ends the run with "В папке <name> проблема." around its cause.
    engine::Task<void> Convert();
    // Every add-on's name and description must have as many locales as the first add-on's name.
    static void CheckForLocalesCount(
        const std::vector<std::shared_ptr<AddonFilesConverter>>& addonFilesConverters);
    // The add-on's stable key: its first pack's header uuid, else its folder's name; never one of
    // `taken`, which it joins.
    static std::string StableKey(const std::string& folderName,
                                 const packages::FillPackageChecks::FolderResults& packages,
                                 std::set<std::string>& taken);

private:
    std::filesystem::path _fillFolderPath;
    std::filesystem::path _convertedFillFolderPath;
    std::shared_ptr<AddonToDatabaseSerializer> _serializer;
    std::shared_ptr<ConversionProgress> _progress;
};

}  // namespace fill_converter::addons
