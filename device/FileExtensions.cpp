/*
 * Copies a folder in two passes: it lists the entries first, then makes the destination, copies
 * the files and, if asked, calls itself for each sub-folder.
 */
#include "device/FileExtensions.h"

#include <vector>

#include "engine/core/Errors.h"

namespace device {

void FileExtensions::CopyDirectory(const std::filesystem::path& sourceDir,
                                   const std::filesystem::path& destinationDir, bool recursive,
                                   bool overwrite) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(sourceDir))
        throw engine::FileNotFound("Source directory not found: " + fs::absolute(sourceDir).string());

    // The sub-folders are listed before anything is made, so a destination inside the source is not
    // copied into itself.
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sourceDir)) {
        // Both tests follow symbolic links, so a linked folder is copied as a folder; sockets,
        // devices and the like match neither and are skipped.
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    fs::create_directories(destinationDir);
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    for (const auto& file : files) fs::copy_file(file, destinationDir / file.filename(), options);
    if (!recursive) return;
    // With overwrite false, a clash between top-level files throws before any sub-folder is
    // reached.
    for (const auto& folder : folders) CopyDirectory(folder, destinationDir / folder.filename(), true, true);
}

}  // namespace device
