#pragma once
// A folder made atomically with a random name and owner-only access (mkdtemp) in the system's temporary
// folder (or in a given one), and removed with its content when the object goes, whatever happened
// meanwhile; an interrupted run removes it too (InterruptCleanup).
//
// A run's own folder (ForThisRun) also carries the process id in its name and a lock while it lives, so
// that a later run can remove the folders of runs that were killed outright (RemoveAbandonedRunFolders).

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class FolderLock;
}

namespace fill_converter {

class TemporaryFolder {
public:
    static constexpr const char* kRunPrefix = "fill_converter-";

    explicit TemporaryFolder(const std::string& prefix);
    TemporaryFolder(const std::string& prefix, const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // kRunPrefix + process id + "-XXXXXX" in the system's temporary folder, locked while it lives.
    static std::shared_ptr<TemporaryFolder> ForThisRun();
    // Removes the run folders (of this user, in the system's temporary folder) whose process is gone and
    // which nobody holds locked; the folders of live runs stay. Failures are only logged.
    static void RemoveAbandonedRunFolders();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::unique_ptr<engine::FolderLock> _lock;  // run folders only
};

}  // namespace fill_converter
