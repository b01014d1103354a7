/*
 * Gathers the package files of an add-on folder into a single archive. UniteAddonsInOneAddon runs
 * the steps: it strips surplus .zip endings in the source folder itself, lists the packages, picks
 * a random archive name and hands over to CompressToOneFile. That one checks the names, links or
 * copies the packages into a temporary folder and stores them in the archive from there. No state
 * is kept in memory between calls; the renames stay on the disk.
 */
#include "tools/fill_converter/addons/McaddonConverter.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "tools/fill_converter/files/RandomFileName.h"
#include "tools/fill_converter/files/TemporaryFolder.h"
#include "tools/fill_converter/files/ZipArchiveWriter.h"
#include "tools/fill_converter/text/TextFileReader.h"

namespace fill_converter::addons {
namespace fs = std::filesystem;

bool McaddonConverter::IsExtensionIsMineAddon(const std::string& extension) {
    return extension == ".mcpack" || extension == ".mcaddon" || extension == ".mcworld";
}

void McaddonConverter::RemoveZipExtensionInAddons(const fs::path& pathToFolderWithAddons) {
    for (const auto& file : FileOperations::ListFiles(pathToFolderWithAddons)) {
        // Only a double extension counts: x.mcpack.zip has the stem x.mcpack, whose own extension
        // passes, while screens.zip has the stem screens with none and is left alone.
        if (file.extension() != ".zip") continue;
        const fs::path withoutZip = file.parent_path() / file.stem();
        if (!IsExtensionIsMineAddon(withoutZip.extension().string())) continue;
        engine::Log::Info("file with zip - " + file.string() + " path to file without zip - " +
                          withoutZip.string());
        FileOperations::MoveNew(file, withoutZip);
    }
}

std::vector<fs::path> McaddonConverter::GetAddonsPathes(const fs::path& pathToAddonFillFolder) {
    std::vector<fs::path> packages;
    for (const auto& file : FileOperations::ListFiles(pathToAddonFillFolder))
        if (IsExtensionIsMineAddon(file.extension().string())) packages.push_back(file);
    return packages;
}

void McaddonConverter::CheckEntryName(const fs::path& package) {
    // Entry names are written as UTF-8, which the archive library checks; said here with the fill's path
    // rather than the packing copy's.
    const std::string name = package.filename().string();
    const std::size_t bad = TextFileReader::FindInvalidUtf8(name);
    if (bad != std::string::npos)
        throw engine::ArgumentError("Имя файла " + package.string() +
                                    " не в кодировке UTF-8 (неверный байт на позиции " + std::to_string(bad) +
                                    "); переименуйте его");
    // Bytes from 0x80 up pass here, being parts of multi-byte characters already checked above.
    // Positions are byte offsets from 0: in a Cyrillic name each letter takes two.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F)
            throw engine::ArgumentError("В имени файла " + package.string() +
                                        " управляющий символ (на позиции " + std::to_string(i) +
                                        "); переименуйте его");
    }
}

fs::path McaddonConverter::UniteAddonsInOneAddon(const fs::path& pathToAddonFillFolder,
                                                 const fs::path& pathToConvertedAddonFolder,
                                                 const std::shared_ptr<TemporaryFolder>& scratch) {
    // Must come before the listing: GetAddonsPathes looks at the last extension only, so
    // x.mcpack.zip would be passed over.
    RemoveZipExtensionInAddons(pathToAddonFillFolder);
    const auto packages = GetAddonsPathes(pathToAddonFillFolder);
    if (packages.empty())
        throw engine::FileNotFound("В папке " + pathToAddonFillFolder.string() + " нет ни одного аддона");
    const fs::path result = pathToConvertedAddonFolder / (RandomFileName::Next() + ".mcaddon");
    CompressToOneFile(packages, result, scratch);
    return result;
}

void McaddonConverter::CompressToOneFile(const std::vector<fs::path>& addonPathesToCompress,
                                         const fs::path& resultAddonPath,
                                         const std::shared_ptr<TemporaryFolder>& scratch) {
    // The packages keep their own names (up to the system's longest), each call in a folder of its own:
    // inside the run's shared folder when there is one (several add-ons are packed at once), else in the
    // system's temporary folder. Removed with what it holds, whatever happens.
    const auto folder = scratch ? std::make_shared<TemporaryFolder>("addon-", scratch->Path())
                                : TemporaryFolder::ForThisRun();
    // All names are checked before the first link is made, so a bad one fails before the archive
    // is opened.
    for (const auto& package : addonPathesToCompress) CheckEntryName(package);
    std::vector<fs::path> copies;
    for (const auto& package : addonPathesToCompress) {
        // Nothing is overwritten, so the packages need distinct file names; those listed from one
        // folder have them.
        const fs::path copy = folder->Path() / package.filename();
        FileOperations::LinkOrCopyNew(package, copy);
        copies.push_back(copy);
    }
    // Declared after the folder, so on a throw the archive object is destroyed before the folder
    // and the files in it.
    ZipArchiveWriter archive(resultAddonPath);
    // Both lists have the same order, so index i pairs a package's name with its own copy.
    for (std::size_t i = 0; i < copies.size(); ++i)
        archive.AddStoredFile(addonPathesToCompress[i].filename().string(), copies[i]);
    archive.Close();
}

}  // namespace fill_converter::addons
