/*
 * Replaces a file by writing a randomly named temporary beside it, syncing and closing that,
 * renaming it over the target and then syncing the folder. Both write calls share this path;
 * WriteOrInPlace falls back to overwriting the target when the temporary is refused for lack of
 * permission. TemporaryPrefix and the suffix constants serve both the creation of the names and
 * the search for leftovers, so they must change together.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

#include "engine/core/FileError.h"

namespace engine {
namespace {

// Closes the descriptor and removes the temporary file unless the write got to the rename.
struct TemporaryFile {
    std::filesystem::path path;
    // Negative means there is nothing to close.
    int fd = -1;
    bool committed = false;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!committed) ::unlink(path.c_str());
    }
};

constexpr std::size_t kSuffixLength = 8;
constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomSuffix() {
    // One generator per thread, so concurrent writers need no lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string suffix;
    // The sizeof counts the closing zero of the literal; less one, the index stays within the 36
    // characters.
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kSuffixChars[random() % (sizeof(kSuffixChars) - 1)];
    return suffix;
}

std::string TemporaryPrefix(const std::filesystem::path& path) {
    // Appended, not "x" + string: g++ 12 at -O3 warns falsely (-Wrestrict) about that operator+.
    return std::string(".").append(path.filename().string()).append(".");
}

bool IsLeftoverName(const std::string& name, const std::string& prefix) {
    static constexpr std::string_view kExtension = ".tmp";
    // For "save.json" the prefix ".save.json." has 11 characters, so only names of 11 + 8 + 4 = 23
    // pass. Checking the length first also keeps the offsets below inside the name.
    if (name.size() != prefix.size() + kSuffixLength + kExtension.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(prefix.size() + kSuffixLength, kExtension.size(), kExtension) != 0) return false;
    const std::string_view suffix = std::string_view(name).substr(prefix.size(), kSuffixLength);
    return suffix.find_first_not_of(kSuffixChars) == std::string_view::npos;
}

// The rename changes the folder's entry, which syncing the file alone need not bring to disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename is done; a folder that cannot be synced only weakens durability
    ::fsync(fd);
    ::close(fd);
}

// Writes from offset 0 whatever the descriptor's position. One pwrite may take only part: if 6 of
// 10 bytes go out, the next round writes 4 at offset 6. Empty contents write nothing.
void WriteAllAt(int fd, std::string_view contents, const std::filesystem::path& path) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, left, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            FileError::Throw(errno, "Cannot write", path);
        }
        data += n;
        offset += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "a.txt" has an empty parent, which could be neither created nor opened
    // as a folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The write through a temporary file. Returns false, having changed nothing, when `inPlaceAllowed` and
// the temporary file may not be created while the file itself exists.
bool WriteThroughTemporary(const std::filesystem::path& path, std::string_view contents,
                           bool inPlaceAllowed) {
    const std::filesystem::path folder = FolderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) FileError::Throw(ec.value(), "Cannot create the folder", folder);

    TemporaryFile temp;
    // The same folder keeps both names on one file system, which rename requires.
    temp.path = folder / (TemporaryPrefix(path) + RandomSuffix() + ".tmp");
    // O_EXCL makes a name already in use fail instead of overwriting that file.
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temp.fd < 0) {
        // Saved at once, because the access call below may change errno.
        const int error = errno;
        temp.committed = true;  // nothing to remove
        // Only a refused permission leads to the fallback; a full disk, for one, still throws.
        // F_OK tests existence alone, so whether the file can be written shows when WriteInPlace
        // opens it.
        if (inPlaceAllowed && (error == EACCES || error == EPERM) && ::access(path.c_str(), F_OK) == 0)
            return false;
        FileError::Throw(error, "Cannot create", temp.path);
    }

    WriteAllAt(temp.fd, contents, temp.path);
    // Must come before the rename, or a crash could leave the target's name on contents that never
    // reached the disk.
    if (::fsync(temp.fd) != 0) FileError::Throw(errno, "Cannot sync", temp.path);
    const int fd = temp.fd;
    // Cleared before closing, so that the destructor cannot close the number again, by then
    // perhaps reused by another thread.
    temp.fd = -1;
    if (::close(fd) != 0) FileError::Throw(errno, "Cannot close", temp.path);
    // Readers see either the old file or the new one. On failure committed is still false, so the
    // temporary is removed.
    if (::rename(temp.path.c_str(), path.c_str()) != 0) FileError::Throw(errno, "Cannot replace", path);
    temp.committed = true;
    SyncFolder(folder);
    return true;
}

// Over the old bytes first and cut to length after, so that a disk with no room to spare is asked for
// as little new space as possible.
void WriteInPlace(const std::filesystem::path& path, std::string_view contents) {
    // Without O_CREAT or O_TRUNC: the file must exist, and its old bytes stay until they are
    // overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) FileError::Throw(errno, "Cannot open", path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    WriteAllAt(fd, contents, path);
    // With 100 old bytes and 60 new ones, this drops the 40 left at the end.
    if (::ftruncate(fd, static_cast<off_t>(contents.size())) != 0)
        FileError::Throw(errno, "Cannot cut", path);
    if (::fsync(fd) != 0) FileError::Throw(errno, "Cannot sync", path);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    WriteThroughTemporary(path, contents, false);
}

bool AtomicFile::WriteOrInPlace(const std::filesystem::path& path, std::string_view contents) {
    if (WriteThroughTemporary(path, contents, true)) return false;
    WriteInPlace(path, contents);
    return true;
}

// A running write's temporary matches as well, so this must not overlap a write to the same path.
// A missing folder gives 0, and an error while listing ends the search with the count so far.
int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsLeftoverName(it->path().filename().string(), prefix))
            continue;
        // A file that cannot be removed is skipped and not counted.
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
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
            // Kept because close may overwrite errno before the error is thrown.
            const int error = errno;
            ::close(fd);
            FileError::Throw(error, "Cannot read", path);
        }
        // Zero bytes mark the end of the file; a short read merely goes round again.
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace engine
