#pragma once
// Writes the body of a request to a file (created or truncated). With RemoveFileOnAbort the file is
// deleted when the request is aborted, so an abandoned download leaves nothing behind.

#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/web/DownloadHandler.h"

namespace engine {

class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path, bool removeFileOnAbort = false);
    ~DownloadHandlerFile() override;

    const std::filesystem::path& Path() const { return _path; }
    bool RemoveFileOnAbort() const { return _removeFileOnAbort; }
    void SetRemoveFileOnAbort(bool remove) { _removeFileOnAbort = remove; }

    void Open(std::int64_t expectedSize) override;
    void Write(const std::uint8_t* data, std::size_t size) override;
    long long CopyFromFile(int sourceFd, std::size_t maxBytes) override;
    void Finish() override;
    void Fail() override;
    void Aborted() override;

private:
    void Close();

    std::filesystem::path _path;
    std::atomic<bool> _removeFileOnAbort;
    std::mutex _mutex;
    int _fd = -1;
    bool _created = false;
};

}  // namespace engine
