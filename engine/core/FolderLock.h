#pragma once
// An advisory lock (flock) on a folder, held while the object lives. The system drops it however the
// process ends, so a folder nobody holds locked has no live owner. The app holds its data folder this
// way (a second run would write its saves over the first one's); the conversion tool its output and
// scratch folders.

#include <filesystem>

namespace engine {

class FolderLock {
public:
    // Opens the folder (through a link, as an output folder may be given) and tries to take its lock
    // without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return _held; }
    // The error number when the folder could not be opened, else 0.
    int OpenError() const { return _openError; }

private:
    int _descriptor = -1;
    int _openError = 0;
    bool _held = false;
};

}  // namespace engine
