#include "engine/web/DownloadHandlerFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Errors.h"
#include "engine/core/FileError.h"

namespace engine {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path, bool removeFileOnAbort)
    : _path(std::move(path)), _removeFileOnAbort(removeFileOnAbort) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    Close();
}

void DownloadHandlerFile::Open(std::int64_t) {
    if (_path.empty()) throw ArgumentError("The download handler has no file path.");
    const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) FileError::Throw(errno, "Cannot create", _path);
    std::lock_guard lock(_mutex);
    _fd = fd;
    _created = true;
}

void DownloadHandlerFile::Write(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(_fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            FileError::Throw(errno, "Cannot write", _path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

long long DownloadHandlerFile::CopyFromFile(int sourceFd, std::size_t maxBytes) {
    for (;;) {
        const ssize_t n = ::copy_file_range(sourceFd, nullptr, _fd, nullptr, maxBytes, 0);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        // File systems (or kernels) that cannot copy between these two files: read and write instead.
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF)
            return -1;
        FileError::Throw(errno, "Cannot write", _path);
    }
}

void DownloadHandlerFile::Finish() {
    int fd;
    {
        std::lock_guard lock(_mutex);
        fd = _fd;
        _fd = -1;
    }
    // Some file systems report a lack of space only when the file is closed.
    if (fd >= 0 && ::close(fd) != 0) FileError::Throw(errno, "Cannot write", _path);
}

void DownloadHandlerFile::Fail() {
    Close();
}

void DownloadHandlerFile::Aborted() {
    std::lock_guard lock(_mutex);
    // The worker may still hold the file open; unlinking is safe, its later writes go nowhere.
    if (_created && _removeFileOnAbort) ::unlink(_path.c_str());
}

void DownloadHandlerFile::Close() {
    std::lock_guard lock(_mutex);
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace engine
