/*
 * Wraps POSIX and std::filesystem calls and sends most system failures through ThrowError, which
 * picks the exception type. Copying is built in layers: CopyNew fills a temporary file with
 * CopyDescriptor and hands it to MoveNew, while LinkOrCopyNew tries a hard link before falling
 * back to CopyNew. An existing target is refused by the kernel call itself, not just by a check
 * beforehand. Temporary files are registered with InterruptCleanup for as long as they exist.
 */
#include "tools/fill_converter/files/FileOperations.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/Errors.h"
#include "tools/fill_converter/files/InterruptCleanup.h"
#include "tools/fill_converter/files/NoSpaceOnDisk.h"
#include "tools/fill_converter/files/RandomFileName.h"

namespace fill_converter {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> List(const fs::path& folder, bool folders) {
    std::error_code error;
    // A status error also gives false, so a path that cannot be examined is reported as not found.
    if (!fs::is_directory(folder, error))
        throw engine::FileNotFound("Папка " + folder.string() + " не найдена");
    std::vector<fs::path> entries;
    // Opening and advancing both report through error, which ends the loop; the check after it
    // keeps a partly read folder from passing as a complete listing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // Links are followed, so a link to a folder counts as a folder. An entry whose type cannot
        // be read is left out.
        const bool matches = folders ? it->is_directory(typeError) : it->is_regular_file(typeError);
        if (matches) entries.push_back(it->path());
    }
    if (error) FileOperations::ThrowError(error, "Не удалось прочитать папку " + folder.string());
    // Directory order is arbitrary. This order compares names as text, so "10" comes before "2";
    // numeric order is up to the caller.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Copies everything from one descriptor to the other; 0, or the error number of the failure.
int CopyDescriptor(int input, int output) {
    for (;;) {
        // Null offsets make the call use and advance both descriptors' own positions, so each
        // round continues where the last stopped, at most 1 GiB at a time.
        const ssize_t n = ::copy_file_range(input, nullptr, output, nullptr, 1 << 30, 0);
        if (n > 0) continue;
        if (n == 0) return 0;
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
        return errno;
    }
    // File systems that cannot copy between these two files: through a buffer. Nothing was copied yet:
    // copy_file_range fails that way on its first call.
    thread_local std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(input, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        // write may take fewer bytes than asked; the loop resumes after those already written.
        for (ssize_t written = 0; written < n;) {
            const ssize_t m = ::write(output, buffer.data() + written, static_cast<std::size_t>(n - written));
            if (m < 0 && errno == EINTR) continue;
            if (m < 0) return errno;
            written += m;
        }
    }
}

}  // namespace

void FileOperations::ThrowError(const std::error_code& error, const std::string& message) {
    const auto condition = error.default_error_condition();
    // An exceeded quota or file size limit is reported as a full disk too. This test precedes the
    // general ones because NoSpaceOnDisk is itself an IOError and would otherwise end up as a
    // plain one.
    if (condition == std::errc::no_space_on_device || error.value() == EDQUOT || error.value() == EFBIG)
        throw NoSpaceOnDisk(message);
    const std::string text = message + ": " + error.message();
    if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory)
        throw engine::FileNotFound(text);
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted ||
        condition == std::errc::read_only_file_system)
        throw engine::UnauthorizedAccess(text);
    throw engine::IOError(text);
}

std::vector<fs::path> FileOperations::ListSubFolders(const fs::path& folder) {
    return List(folder, true);
}

std::vector<fs::path> FileOperations::ListFiles(const fs::path& folder) {
    return List(folder, false);
}

std::optional<fs::path> FileOperations::FindFileByStem(const fs::path& folder, const std::string& stem) {
    // Sorting makes the choice repeatable: with both icon.jpg and icon.png present, the stem
    // "icon" gives icon.jpg.
    for (const auto& file : ListFiles(folder))
        if (file.stem() == stem) return file;
    return std::nullopt;
}

std::string FileOperations::ReadAllBytes(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowError(std::error_code(errno, std::generic_category()), "Не удалось прочитать " + file.string());
    struct stat info {};
    std::string bytes;
    // The size only saves reallocations. Reading goes on until read returns 0, so a file that
    // reports size 0 or grows meanwhile is still read to its end.
    if (::fstat(descriptor, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(descriptor, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved because close may change errno.
            const int error = errno;
            ::close(descriptor);
            ThrowError(std::error_code(error, std::generic_category()),
                       "Не удалось прочитать " + file.string());
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(descriptor);
    return bytes;
}

void FileOperations::CreateFolder(const fs::path& folder) {
    // One mkdir in the usual case, where the parent exists.
    if (::mkdir(folder.c_str(), 0755) == 0) return;
    // Reached when the parent is missing, and also when the folder already exists, which
    // create_directories does not treat as an error.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowError(error, "Не удалось создать папку " + folder.string());
}

void FileOperations::CopyNew(const fs::path& source, const fs::path& target) {
    const std::string what = "Не удалось скопировать " + source.string() + " в " + target.string();
    std::error_code error;
    // An early answer that spares a useless copy. A target that appears during the copy is still
    // refused by MoveNew.
    if (fs::exists(target, error))
        throw engine::IOError("Не удалось скопировать " + source.string() + ": файл " + target.string() +
                              " уже существует");
    // Written under a name of its own beside the target and renamed when whole: a full disk or an
    // interruption leaves no partial file under the final name.
    const int input = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) ThrowError(std::error_code(errno, std::generic_category()), what);
    // The same folder means the same file system, which the rename needs; a temporary file
    // elsewhere could fail with EXDEV.
    const fs::path partial = target.parent_path() / ("." + RandomFileName::Next() + ".part");
    int output = -1;
    {
        // Creating and registering under one guard leaves no moment when an interruption could
        // miss the new file. O_EXCL makes a name collision an error instead of overwriting another
        // file.
        auto guard = InterruptCleanup::Guard();
        output = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (output >= 0) InterruptCleanup::Register(partial);
    }
    if (output < 0) {
        const int code = errno;
        ::close(input);
        ThrowError(std::error_code(code, std::generic_category()), what);
    }
    auto forget = [&partial](bool remove) {
        // Removed before it is unregistered, so an interruption between the two steps still knows
        // the file; removing it twice does no harm. After a successful rename the partial name is
        // gone and only the registration is dropped.
        if (remove) ::unlink(partial.c_str());
        auto guard = InterruptCleanup::Guard();
        InterruptCleanup::Unregister(partial);
    };
    int code = CopyDescriptor(input, output);
    ::close(input);
    // Some file systems report a failed write only at close, so its result counts. An earlier copy
    // error is kept, being the cause.
    if (::close(output) != 0 && code == 0) code = errno;
    if (code != 0) {
        forget(true);
        ThrowError(std::error_code(code, std::generic_category()), what);
    }
    try {
        MoveNew(partial, target);
    } catch (...) {
        forget(true);
        throw;
    }
    forget(false);
}

void FileOperations::LinkOrCopyNew(const fs::path& source, const fs::path& target) {
    // The linked names share one file: a later write in place through either shows in both.
    // Failures other than an existing target fall through to a real copy, which reports its own
    // error.
    if (::link(source.c_str(), target.c_str()) == 0) return;
    if (errno == EEXIST)
        throw engine::IOError("Не удалось скопировать " + source.string() + ": файл " + target.string() +
                              " уже существует");
    CopyNew(source, target);
}

void FileOperations::MoveNew(const fs::path& source, const fs::path& target) {
    // The check for an existing target and the rename are one atomic step, so another process
    // cannot slip a file in between.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
    int code = errno;
    // Only these two codes mean that the no-replace rename is unsupported; others, such as EEXIST,
    // are real answers and skip the fallback.
    if (code == EINVAL || code == ENOSYS) {
        // A file system without no-replace renames: a hard link fails on an existing target just the same.
        if (::link(source.c_str(), target.c_str()) == 0) {
            ::unlink(source.c_str());
            return;
        }
        code = errno;
    }
    if (code == EEXIST)
        throw engine::IOError("Не удалось переименовать " + source.string() + ": файл " + target.string() +
                              " уже существует");
    ThrowError(std::error_code(code, std::generic_category()),
               "Не удалось переименовать " + source.string() + " в " + target.string());
}

void FileOperations::SyncFile(const fs::path& file) {
    // Syncing a file does not guarantee that its directory entry reaches the disk, so the folder
    // is synced after it. A bare name such as "a.db" has an empty parent path, which stands for
    // the current folder.
    for (const fs::path& path : {file, file.parent_path().empty() ? fs::path(".") : file.parent_path()}) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            ThrowError(std::error_code(errno, std::generic_category()),
                       "Не удалось открыть " + path.string());
        const int result = ::fsync(descriptor);
        const int code = errno;
        ::close(descriptor);
        if (result != 0)
            ThrowError(std::error_code(code, std::generic_category()),
                       "Не удалось записать на диск " + path.string());
    }
}

}  // namespace fill_converter
