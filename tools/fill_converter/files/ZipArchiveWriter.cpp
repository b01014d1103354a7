/*
 * Gathers named entries, as file paths or as bytes, and on Close() turns them into one
 * uncompressed zip. Close() adds up the entries' sizes and picks a route: WriteInMemory builds the
 * archive in a libzip buffer and copies it to disk, while WriteStreamed lets libzip write the file
 * itself. Both work on a path inside a temporary folder, and the finished file is then moved to
 * its final name. libzip reads the entries' data during zip_close, so the bytes behind each source
 * have to stay in place until then.
 */
#include "tools/fill_converter/files/ZipArchiveWriter.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/core/Errors.h"
#include "tools/fill_converter/files/FileOperations.h"
#include "tools/fill_converter/files/NoSpaceOnDisk.h"
#include "tools/fill_converter/files/TemporaryFolder.h"

namespace fill_converter {
namespace {

// A full disk, an exceeded quota and a file over the size limit all become NoSpaceOnDisk; other
// failures become engine::IOError with the reason added. Callers that have no system error number
// leave error at 0 and get the IOError.
[[noreturn]] void ThrowIo(const std::string& what, const std::string& reason, int error = 0) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) throw NoSpaceOnDisk(what);
    throw engine::IOError(what + ": " + reason);
}

std::string ArchiveError(zip_t* archive) {
    return zip_error_strerror(zip_get_error(archive));
}

// The system's error number behind libzip's last error, 0 when there is none.
int ArchiveErrno(zip_t* archive) {
    zip_error_t* error = zip_get_error(archive);
    return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
}

// Takes over data: the archive owns the source once zip_file_add succeeds, but after a failure it
// still belongs to the caller and is freed here. A null source is reported with the archive's last
// error, where libzip put the reason.
void AddStored(zip_t* archive, const std::string& name, zip_source_t* data, const std::string& what) {
    if (!data) ThrowIo("Не удалось прочитать " + what, ArchiveError(archive));
    const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        ThrowIo("Не удалось добавить " + what + " в архив", ArchiveError(archive));
    }
    // Without this call libzip would use its default method, which may compress the entry.
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        ThrowIo("Не удалось добавить " + what + " в архив без сжатия", ArchiveError(archive));
}

// Writes the bytes to the open file; throws (after closing it) on failure. The file's folder goes with
// the writer.
void WriteAll(int descriptor, const std::string& what, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        // write() may take fewer bytes than asked: if 4 of 10 go through, the next round starts at
        // offset 4 with 6 left. A call interrupted by a signal before writing anything is simply
        // repeated.
        const ssize_t n = ::write(descriptor, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // errno is saved before close(), which may change it. A write that accepts no bytes
            // sets no errno, so it is counted as a full disk.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(descriptor);
            ThrowIo(what, std::strerror(error), error);
        }
        written += static_cast<std::size_t>(n);
    }
}

// libzip (1.7) fills two static tables on its first zip_open_from_source without a lock: a thread that
// comes in between sees a half-filled pair, takes a writable source for a read-only one and fails with
// "Read-only archive". One open under a C++ static, before any archive is written, fills them for all.
void InitialiseLibzipOnce() {
    // The language runs this initialiser once and makes other threads wait for it to finish. The
    // archive is empty and discarded, so nothing is written.
    static const bool initialised = [] {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* archive = source ? zip_open_from_source(source, ZIP_TRUNCATE, &error) : nullptr;
        if (archive) {
            zip_discard(archive);
        } else if (source) {
            zip_source_free(source);
        }
        zip_error_fini(&error);
        return true;
    }();
    (void)initialised;
}

}  // namespace

void ZipArchiveWriter::InitialiseLibzip() {
    InitialiseLibzipOnce();
}

// A taken name is refused before any entry is gathered. With an error_code, exists() returns false
// instead of throwing when the path cannot be examined, so that case passes here.
ZipArchiveWriter::ZipArchiveWriter(std::filesystem::path archivePath, std::uintmax_t inMemoryLimit)
    : _archivePath(std::move(archivePath)), _inMemoryLimit(inMemoryLimit) {
    std::error_code error;
    if (std::filesystem::exists(_archivePath, error))
        throw engine::IOError("Не удалось создать архив " + _archivePath.string() + ": файл уже существует");
}

// Only the path is kept. The file is read during Close(), so it must stay in place until then. The
// path must not be empty, because an empty source marks an entry as in-memory data.
void ZipArchiveWriter::AddStoredFile(const std::string& entryName, const std::filesystem::path& source) {
    _entries.push_back({entryName, source, {}});
}

void ZipArchiveWriter::AddStoredData(const std::string& entryName, std::string data) {
    _entries.push_back({entryName, {}, std::move(data)});
}

// Entries must all be added before the call that succeeds: later calls return at once and write
// nothing. After a failure _closed stays false and the entries are kept, so another call starts
// over with a new temporary folder.
void ZipArchiveWriter::Close() {
    if (_closed) return;
    InitialiseLibzipOnce();
    std::uintmax_t total = 0;
    for (const auto& entry : _entries) {
        std::error_code error;
        total += entry.source.empty() ? entry.data.size() : std::filesystem::file_size(entry.source, error);
    }
    // Written inside a folder of its own beside the archive and moved out when whole: a full disk or an
    // interruption (which removes the folder) leaves nothing under the archive's name. libzip's own
    // temporary file lands in that folder too.
    std::optional<TemporaryFolder> partial;
    try {
        partial.emplace(".fill_converter-", _archivePath.parent_path());
    } catch (const NoSpaceOnDisk&) {
        // Passed on unchanged, so that the caller can still tell a full disk from the other
        // failures, which are wrapped below.
        throw;
    } catch (const std::exception& e) {
        throw engine::IOError("Не удалось создать архив " + _archivePath.string() + ": " + e.what());
    }
    const std::filesystem::path file = partial->Path() / _archivePath.filename();
    // The limit itself still counts as small: with the default, 67108864 bytes are built in memory
    // and one byte more is streamed.
    if (total <= _inMemoryLimit) {
        // Owned here rather than in WriteInMemory, so the bytes libzip points at outlive its
        // archive even when an exception unwinds that method.
        std::vector<std::string> contents;
        WriteInMemory(file, contents);
    } else {
        WriteStreamed(file);
    }
    FileOperations::MoveNew(file, _archivePath);
    _closed = true;
}

void ZipArchiveWriter::WriteInMemory(const std::filesystem::path& file, std::vector<std::string>& contents) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) ThrowIo("Не удалось создать архив " + _archivePath.string(), zip_error_strerror(&error));
    // There are two references to the buffer from here on. The archive drops one in zip_close or
    // zip_discard, and targetOwner drops the other on leaving, which keeps the finished bytes
    // readable in between.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> targetOwner(target, zip_source_free);
    zip_source_keep(target);  // read back after zip_close
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);  // the reference zip_open_from_source did not take
        ThrowIo("Не удалось создать архив " + _archivePath.string(), zip_error_strerror(&error));
    }
    try {
        contents.reserve(_entries.size());  // stable addresses: libzip reads them at zip_close
        for (const auto& entry : _entries) {
            // The final 0 given to zip_source_buffer below means libzip neither copies nor frees
            // these bytes. Growing the vector would move the strings, and short ones hold their
            // characters inside the object, so their addresses would change.
            contents.push_back(entry.source.empty() ? entry.data
                                                    : FileOperations::ReadAllBytes(entry.source));
            const std::string what = entry.source.empty() ? entry.name : entry.source.string();
            AddStored(archive, entry.name,
                      zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0), what);
        }
        if (zip_close(archive) != 0)
            ThrowIo("Не удалось записать архив " + _archivePath.string(), ArchiveError(archive),
                    ArchiveErrno(archive));
    } catch (...) {
        // A failed zip_close leaves the archive open, so it is discarded here like after any other
        // failure. The message was already copied into the exception.
        zip_discard(archive);
        throw;
    }

    // Out of libzip's buffer in chunks, into a new file (never over an existing one).
    const std::string what = "Не удалось записать архив " + _archivePath.string();
    if (zip_source_open(target) != 0) ThrowIo(what, "the archive in memory cannot be read");
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int error = errno;
        zip_source_close(target);
        ThrowIo(what, std::strerror(error), error);
    }
    // One buffer of 1048576 bytes per thread, reused by later archives. An archive of 2.5 MB needs
    // at least three reads, then one that returns 0 and ends the loop.
    thread_local std::vector<char> chunk(1 << 20);
    for (;;) {
        const zip_int64_t n = zip_source_read(target, chunk.data(), chunk.size());
        if (n < 0) {
            zip_source_close(target);
            ::close(descriptor);
            ThrowIo(what, "the archive in memory cannot be read");
        }
        if (n == 0) break;
        WriteAll(descriptor, what, chunk.data(), static_cast<std::size_t>(n));
    }
    zip_source_close(target);
    // Some filesystems report a failed write only at close, so its result decides whether the
    // archive counts as written.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ThrowIo(what, std::strerror(error), error);
    }
}

void ZipArchiveWriter::WriteStreamed(const std::filesystem::path& file) {
    int code = 0;
    // ZIP_EXCL makes libzip refuse a file that already exists.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // Copied before zip_error_fini, which may free the text.
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        ThrowIo("Не удалось создать архив " + _archivePath.string(), message);
    }
    try {
        for (const auto& entry : _entries) {
            if (entry.source.empty()) {
                // Points straight into _entries, which does not change before zip_close, so no
                // copy is needed.
                AddStored(archive, entry.name,
                          zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0), entry.name);
            } else {
                AddStored(archive, entry.name, zip_source_file(archive, entry.source.c_str(), 0, -1),
                          entry.source.string());
            }
        }
        // The entries are read and the file is written in this call, so a full disk shows up here;
        // ArchiveErrno carries its number to ThrowIo.
        if (zip_close(archive) != 0)
            ThrowIo("Не удалось записать архив " + _archivePath.string(), ArchiveError(archive),
                    ArchiveErrno(archive));
    } catch (...) {
        zip_discard(archive);
        throw;
    }
}

}  // namespace fill_converter
