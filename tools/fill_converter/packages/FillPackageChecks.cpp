/*
 * Checks packages in two stages. CheckFolder touches no shared state and returns its findings as
 * values; Report later turns them into counted log lines and compares header uuids across folders
 * through _firstWithUuid. That map has no lock and its content depends on the order of the Report
 * calls.
 */
#include "tools/fill_converter/packages/FillPackageChecks.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tools/fill_converter/ConversionProgress.h"
#include "tools/fill_converter/addons/McaddonConverter.h"

namespace fill_converter::packages {

FillPackageChecks::FillPackageChecks(std::shared_ptr<ConversionProgress> progress)
    : _progress(std::move(progress)) {}

FillPackageChecks::FolderResults FillPackageChecks::CheckFolder(const std::filesystem::path& addonFolder) {
    FolderResults results;
    for (const auto& package : addons::McaddonConverter::GetAddonsPathes(addonFolder)) {
        auto result = PackageChecker::Check(package);
        // The game would unpack such an entry outside its own folder: never shipped, strict or not.
        if (!result.unsafe.empty()) {
            std::string message = "Пакет " + package.string() + ": " + result.unsafe.front();
            // Only the first entry is quoted: with three of them the message names one and counts
            // two more.
            if (result.unsafe.size() > 1)
                message += " (и ещё таких записей: " + std::to_string(result.unsafe.size() - 1) + ")";
            throw engine::ArgumentError(message);
        }
        results.emplace_back(package.filename().string(), std::move(result));
    }
    return results;
}

void FillPackageChecks::Report(const std::string& addonFolderName, const FolderResults& results) {
    for (const auto& [package, result] : results) {
        for (const auto& problem : result.problems) Problem(addonFolderName, package, problem);
        for (const auto& uuid : result.headerUuids) {
            // try_emplace leaves an existing owner in place. If folders A, B and C share a uuid
            // and are reported in that order, B and C are both reported against A.
            const auto [first, inserted] = _firstWithUuid.try_emplace(uuid, addonFolderName, package);
            // The packs of one add-on may share a uuid among themselves; two add-ons may not.
            if (!inserted && first->second.first != addonFolderName)
                Problem(addonFolderName, package,
                        "uuid заголовка " + uuid + " уже есть у пакета " + first->second.second +
                            " в папке " + first->second.first);
        }
    }
}

void FillPackageChecks::Problem(const std::string& addonFolderName, const std::string& package,
                                const std::string& text) {
    // Counted whether strict or not: main() prints the number in its summary, and under --strict a
    // count above zero makes the exit status 1.
    _progress->CountPackageProblem();
    const std::string line = "В папке " + addonFolderName + ", пакет " + package + ": " + text;
    if (_progress->Strict())
        engine::Log::Error(line);
    else
        engine::Log::Warning(line);
}

}  // namespace fill_converter::packages
