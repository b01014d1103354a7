/*
 * Takes the folder's lock once, in the constructor, and keeps it through the open descriptor; a
 * failed open or a refused lock leaves _held false.
 */
#include "engine/core/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) return;
    _held = ::flock(_fd, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
    if (_fd >= 0) ::close(_fd);  // closing drops the lock
}

}  // namespace engine
