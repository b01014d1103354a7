/*
 * Makes private temporary folders and gets rid of them by three routes: the destructor,
 * InterruptCleanup when a signal ends the process, and a later run's sweep for folders whose
 * process is gone. The constructor registers the new path and the destructor takes it off the
 * list. The sweep judges a folder by its name, process id, owner and lock in turn, so the name
 * built in ForThisRun and the parsing in RemoveAbandonedRunFolders must change together.
 */
#include "tools/fill_converter/files/TemporaryFolder.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "engine/core/FolderLock.h"
#include "tools/fill_converter/files/InterruptCleanup.h"

namespace fill_converter {

namespace {

std::filesystem::path SystemTemporaryFolder() {
    std::error_code error;
    auto root = std::filesystem::temp_directory_path(error);
    if (error) FileOperations::ThrowError(error, "Не найдена системная временная папка");
    return root;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix)
    : TemporaryFolder(prefix, SystemTemporaryFolder()) {}

TemporaryFolder::TemporaryFolder(const std::string& prefix, const std::filesystem::path& parent) {
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    auto guard = InterruptCleanup::Guard();
    if (!::mkdtemp(pattern.data()))
        FileOperations::ThrowError(std::error_code(errno, std::generic_category()),
                                   "Не удалось создать временную папку в " + parent.string());
    // mkdtemp has replaced the X's in the buffer with the characters it chose, so pattern now
    // holds the real path.
    _path = pattern;
    InterruptCleanup::Register(_path);
}

std::shared_ptr<TemporaryFolder> TemporaryFolder::ForThisRun() {
    auto folder =
        std::make_shared<TemporaryFolder>(std::string(kRunPrefix) + std::to_string(::getpid()) + "-");
    // Released by the system however the process ends: a folder left unlocked with its process gone is
    // abandoned.
    folder->_lock = std::make_unique<engine::FolderLock>(folder->_path);
    return folder;
}

void TemporaryFolder::RemoveAbandonedRunFolders() {
    std::error_code error;
    const auto root = std::filesystem::temp_directory_path(error);
    if (error) return;
    const std::string prefix = kRunPrefix;
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // kRunPrefix, the process id, "-": folders of other kinds or of older runs are not ours to judge.
        const char* digits = name.data() + prefix.size();
        const char* nameEnd = name.data() + name.size();
        pid_t pid = 0;
        const auto [after, parseError] = std::from_chars(digits, nameEnd, pid);
        // "fill_converter-4321-ab12cd" parses to 4321 and stops at the dash. Zero and negative ids
        // are refused because kill() would read them as process groups.
        if (parseError != std::errc() || after == digits || after == nameEnd || *after != '-' || pid <= 0)
            continue;
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // it gone; EPERM means it runs under another user.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        // lstat does not follow links, so a symbolic link with a matching name fails the directory
        // test.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        // A process of another pid namespace may still hold it.
        const engine::FolderLock lock(it->path());
        if (!lock.Held()) continue;
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);
        if (removeError)
            engine::Log::Warning("Cannot remove the abandoned temporary folder " + it->path().string() +
                                 ": " + removeError.message());
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
    {
        // Unregistered only after the removal, so an interruption during it still finds the folder
        // on the list.
        auto guard = InterruptCleanup::Guard();
        InterruptCleanup::Unregister(_path);
    }
    // Let go last, so that the folder is not seen unlocked while its content is still being
    // deleted.
    _lock.reset();
    if (error)
        engine::Log::Warning("Cannot remove the temporary folder " + _path.string() + ": " + error.message());
}

}  // namespace fill_converter
