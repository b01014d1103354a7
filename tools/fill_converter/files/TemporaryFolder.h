#pragma once
// A folder made atomically with a random name and owner-only access (mkdtemp) in the system's temporary
// folder (or in a given one), and removed with its content when the object goes, whatever happened
// meanwhile; an interrupted run removes it too (InterruptCleanup).

#include <filesystem>
#include <string>

namespace fill_converter {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    TemporaryFolder(const std::string& prefix, const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace fill_converter
