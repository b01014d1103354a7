/*
 * Holds a read-only descriptor on the database file, making the file first if it is missing.
 * Failures turn into engine exceptions chosen by errno.
 */
#include "catalogue/sqlite/DatabaseFileHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"

namespace catalogue {
namespace {

[[noreturn]] void ThrowFileError(int error, const std::string& what) {
    const std::string message = what + ": " + std::strerror(error);
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            throw engine::FileNotFound(message);
        case EACCES:
        case EPERM:
        case EROFS:
            throw engine::UnauthorizedAccess(message);
        case ENOSPC:
        case EDQUOT:
            throw engine::DiskFull(message);
        default:
            throw engine::IOError(message);
    }
}

}  // namespace

DatabaseFileHandle::~DatabaseFileHandle() {
    Close();
}

void DatabaseFileHandle::Open(const std::string& path) {
    // Drops the descriptor of an earlier Open, so a failed Open leaves the handle closed.
    Close();
    _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0 && errno == ENOENT) {
        // Only a missing file is made; an existing database (even a read-only one) is left as it is.
        const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // EEXIST means that another process made the file after the first open failed; the open
        // below then uses that file.
        if (created < 0 && errno != EEXIST) ThrowFileError(errno, "Cannot create the database file " + path);
        if (created >= 0) ::close(created);
        _descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (_descriptor < 0) ThrowFileError(errno, "Cannot open the database file " + path);
}

void DatabaseFileHandle::Close() {
    if (_descriptor < 0) return;
    ::close(_descriptor);
    // Marks the handle closed, so a second Close, such as the destructor's, cannot close a
    // descriptor number that has since been reused.
    _descriptor = -1;
}

}  // namespace catalogue
