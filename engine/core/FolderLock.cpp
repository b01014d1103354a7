/*
 * Holds a non-blocking flock for the object's life: the constructor opens the folder and locks it,
 * the destructor closes the descriptor.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A flock follows the open file, so without O_CLOEXEC a program started from here could keep
    // the folder locked.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        _openError = errno;
        return;
    }
    _held = ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);  // closing drops the lock
}

}  // namespace engine
