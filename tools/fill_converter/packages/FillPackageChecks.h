#pragma once
// The package checks of a conversion: each add-on folder's packages are checked (PackageChecker) on the
// worker that converts the folder, and reported on the main thread in folder order, one log line a
// problem: "В папке <add-on>, пакет <file>: <what is wrong>". A pack whose header uuid an earlier
// add-on's pack already has is a problem too. Problems are warnings, errors when strict; either way
// they are counted in the progress. Nothing of the output depends on them, except that a package with an
// entry that leads out of its folder fails its add-on folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/fill_converter/packages/PackageChecker.h"

namespace fill_converter {
class ConversionProgress;
}

namespace fill_converter::packages {

class FillPackageChecks {
public:
    // Each package of the folder with what its check found, by file name.
    using FolderResults = std::vector<std::pair<std::string, PackageChecker::Result>>;

    explicit FillPackageChecks(std::shared_ptr<ConversionProgress> progress);

    // Safe on any thread: reads only. The folder's packages as the conversion picks them. Throws
    // engine::ArgumentError naming the package when one holds an entry that leads out of it.
    static FolderResults CheckFolder(const std::filesystem::path& addonFolder);
    // On the main thread, in folder order.
    void Report(const std::string& addonFolderName, const FolderResults& results);

private:
    void Problem(const std::string& addonFolderName, const std::string& package, const std::string& text);

    std::shared_ptr<ConversionProgress> _progress;
    // Header uuid → the add-on folder and package that had it first.
    std::map<std::string, std::pair<std::string, std::string>> _firstWithUuid;
};

}  // namespace fill_converter::packages
