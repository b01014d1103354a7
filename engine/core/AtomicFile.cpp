#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "engine/core/FileError.h"

namespace engine {
namespace {

// Closes the descriptor and removes the temporary file unless the write got to the rename.
struct TemporaryFile {
    std::filesystem::path path;
    int fd = -1;
    bool committed = false;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!committed) ::unlink(path.c_str());
    }
};

std::string RandomSuffix() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix += kChars[random() % (sizeof(kChars) - 1)];
    return suffix;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename is done; a folder that cannot be synced only weakens durability
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) FileError::Throw(ec.value(), "Cannot create the folder", folder);

    TemporaryFile temp;
    temp.path = folder / ("." + path.filename().string() + "." + RandomSuffix() + ".tmp");
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temp.fd < 0) FileError::Throw(errno, "Cannot create", temp.path);

    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            FileError::Throw(errno, "Cannot write", temp.path);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd) != 0) FileError::Throw(errno, "Cannot sync", temp.path);
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0) FileError::Throw(errno, "Cannot close", temp.path);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) FileError::Throw(errno, "Cannot replace", path);
    temp.committed = true;
    SyncFolder(folder);
}

std::string AtomicFile::Read(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FileError::Throw(errno, "Cannot open", path);
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            FileError::Throw(error, "Cannot read", path);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace engine
