#pragma once
// Writes a new zip archive whose entries are stored without compression. Entries are gathered first and
// the archive is written by Close(): small archives are built in memory and written with one call, large
// ones are streamed by libzip, both inside a temporary folder beside the archive that is renamed into place
// when whole. Nothing is left behind unless Close() succeeds (nor when the run is interrupted), and an
// existing file is never overwritten.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fill_converter {

class ZipArchiveWriter {
public:
    // Archives up to this size (the entries' total) are built in memory.
    static constexpr std::uintmax_t kInMemoryLimit = 64u << 20;

    // Throws engine::IOError when the file already exists.
    explicit ZipArchiveWriter(std::filesystem::path archivePath,
                              std::uintmax_t inMemoryLimit = kInMemoryLimit);

    // libzip fills shared tables on its first archive without a lock; anything that opens archives on
    // several threads calls this first (Close() does).
    static void InitialiseLibzip();

    void AddStoredFile(const std::string& entryName, const std::filesystem::path& source);
    void AddStoredData(const std::string& entryName, std::string data);
    // Throws engine::IOError (NoSpaceOnDisk when the disk is full).
    void Close();

private:
    struct Entry {
        std::string name;
        std::filesystem::path source;  // empty for in-memory data
        std::string data;
    };

    void WriteInMemory(const std::filesystem::path& file, std::vector<std::string>& contents);
    void WriteStreamed(const std::filesystem::path& file);

    std::filesystem::path _archivePath;
    std::uintmax_t _inMemoryLimit;
    std::vector<Entry> _entries;
    bool _closed = false;
};

}  // namespace fill_converter
