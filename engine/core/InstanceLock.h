#pragma once
// One app per data folder: an advisory lock (flock) on the folder itself, held for the run. Two runs
// on one folder would each write their own favourites and settings over the other's; the second is
// refused instead. The system drops the lock however the process ends, so a killed run leaves none.

#include <filesystem>

namespace engine {

class InstanceLock {
public:
    // Tries to take the folder's lock without waiting; the folder must exist.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the folder (or it could not be opened).
    bool Held() const { return _held; }

private:
    int _fd = -1;
    bool _held = false;
};

}  // namespace engine
