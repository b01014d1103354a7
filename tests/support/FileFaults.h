#pragma once
// Real file-system faults for tests: temporary folders, folders the process may not write (also when
// the tests run as root, by dropping the effective user for a while), and a tiny tmpfs that fills up.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// A fresh folder below the system's temporary folder, readable by everyone, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "addon-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        std::filesystem::permissions(_path, std::filesystem::perms(0755));
    }
    ~TempFolder() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(_path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms(0755), ec);
        }
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

private:
    std::filesystem::path _path;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, the process cannot write where its user may not: for root, the effective user
// becomes "nobody" (every thread follows), so permission bits apply as for an app.
class Unprivileged {
public:
    Unprivileged() {
        if (::geteuid() == 0) {
            _wasRoot = true;
            if (::seteuid(65534) != 0) throw std::runtime_error("seteuid failed");
        }
    }
    ~Unprivileged() {
        if (_wasRoot && ::seteuid(0) != 0) std::abort();
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool _wasRoot = false;
};

// Hands a folder to the user Unprivileged switches to, so that it can change the folder's mode back.
inline void GiveToUnprivileged(const std::filesystem::path& folder) {
    if (::geteuid() == 0 && ::chown(folder.c_str(), 65534, 65534) != 0)
        throw std::runtime_error("chown failed");
}

inline void MakeReadOnly(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
}

// A tmpfs of the given size mounted on the folder; only root can mount, so Mounted() says whether
// the test can run.
class SmallTmpfs {
public:
    SmallTmpfs(const std::filesystem::path& folder, std::size_t bytes) : _folder(folder) {
        std::filesystem::create_directories(folder);
        if (::geteuid() != 0) return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        _mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallTmpfs() {
        if (_mounted) ::umount2(_folder.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;
    bool Mounted() const { return _mounted; }

private:
    std::filesystem::path _folder;
    bool _mounted = false;
};

}  // namespace testsupport
