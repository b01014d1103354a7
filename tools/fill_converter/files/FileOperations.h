#pragma once
// File work of the conversion with errors an author can read: listings in a fixed (name) order, copies
// and moves that never overwrite, and a final sync.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace fill_converter {

class FileOperations {
public:
    // The sub-folders (or regular files) directly in a folder, sorted by name; throws engine::FileNotFound
    // when the folder does not exist.
    static std::vector<std::filesystem::path> ListSubFolders(const std::filesystem::path& folder);
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
    // The first file of the sorted listing whose name without extension equals the stem.
    static std::optional<std::filesystem::path> FindFileByStem(const std::filesystem::path& folder,
                                                               const std::string& stem);

    // The whole file; throws engine::FileNotFound, UnauthorizedAccess or IOError.
    static std::string ReadAllBytes(const std::filesystem::path& file);

    static void CreateFolder(const std::filesystem::path& folder);
    // Fails when the target exists. The copy is made under a temporary name beside the target and renamed
    // when whole, so that nothing partial stands under the target's name.
    static void CopyNew(const std::filesystem::path& source, const std::filesystem::path& target);
    // A hard link at the target, or a copy where the file system cannot link (another device, say).
    static void LinkOrCopyNew(const std::filesystem::path& source, const std::filesystem::path& target);
    static void MoveNew(const std::filesystem::path& source, const std::filesystem::path& target);
    // Writes the file's data and its folder entry to the disk.
    static void SyncFile(const std::filesystem::path& file);

    // Throws the engine error kind that matches the system error, with the message in front; a full
    // disk is NoSpaceOnDisk.
    [[noreturn]] static void ThrowError(const std::error_code& error, const std::string& message);
};

}  // namespace fill_converter
