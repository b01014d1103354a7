#pragma once
// Writes a new zip archive whose entries are stored without compression. Nothing is written unless
// Close() succeeds; the archive's file must not exist beforehand.

#include <filesystem>
#include <string>

typedef struct zip zip_t;

namespace fill_converter {

class ZipArchiveWriter {
public:
    explicit ZipArchiveWriter(const std::filesystem::path& archivePath);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    void AddStoredFile(const std::string& entryName, const std::filesystem::path& source);
    void Close();

private:
    [[noreturn]] void ThrowArchiveError(const std::string& what);

    std::filesystem::path _archivePath;
    zip_t* _archive = nullptr;
};

}  // namespace fill_converter
