/*
 * Reads local files and packaged assets as asynchronous requests. SendWebRequest queues a task; on
 * the worker, Transfer opens a Source, passes its bytes to the download handler and records the
 * outcome in Shared. Request and task both hold Shared, so the request may be destroyed while the
 * task still runs. Whichever of Shared::Finish and Abort first sets the state to Done decides the
 * result. A global set of sent requests lets AbortAll reach them.
 */
#include "engine/web/WebRequest.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"
#include "engine/tasks/TaskPool.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/FileUrl.h"
#include "engine/web/WebRequestError.h"

namespace engine {
namespace {

// The requests sent and not yet destroyed (under the mutex: a test may make one on its own thread).
std::mutex g_liveMutex;
// Hold g_liveMutex for as long as the returned set is in use.
std::set<WebRequest*>& LiveRequests() {
    static std::set<WebRequest*> requests;
    return requests;
}

// 1 MiB for each buffered read and at most 4 MiB for each kernel copy. The abort flag is checked
// between chunks, so these sizes bound what is still moved after an abort.
constexpr std::size_t kChunkSize = 1 << 20;
constexpr std::size_t kDirectChunkSize = 4 << 20;
constexpr const char* kNotFound = "HTTP/1.1 404 Not Found";
constexpr const char* kReceiveFailed = "Failed to receive data";
constexpr const char* kAborted = "Request aborted";

// Where the body comes from. Read returns the bytes read, 0 at the end, -1 on a read error, and
// polls the abort flag while a slow source (a pipe) has nothing to give.
class Source {
public:
    virtual ~Source() = default;
    virtual std::int64_t Size() const = 0;
    virtual long Read(std::uint8_t* buffer, std::size_t size, const std::atomic<bool>& aborted) = 0;
    // A descriptor handlers may copy from directly (regular files), or -1.
    virtual int Descriptor() const { return -1; }
};

// Owns the descriptor and closes it when destroyed.
class FileSource : public Source {
public:
    explicit FileSource(int fd, std::int64_t size, bool regular) : _fd(fd), _size(size), _regular(regular) {}
    ~FileSource() override { ::close(_fd); }
    std::int64_t Size() const override { return _size; }
    // Pipes give no descriptor, so their data goes through Read, which can notice an abort while
    // waiting.
    int Descriptor() const override { return _regular ? _fd : -1; }
    long Read(std::uint8_t* buffer, std::size_t size, const std::atomic<bool>& aborted) override {
        for (;;) {
            const ssize_t n = ::read(_fd, buffer, size);
            if (n >= 0) return static_cast<long>(n);
            if (errno == EINTR) continue;
            if (errno != EAGAIN || _regular) return -1;
            // A pipe with nothing to give yet: wait a little, then look at the abort flag again.
            pollfd p{_fd, POLLIN, 0};
            ::poll(&p, 1, 50);
            // This 0 looks like the end of the body; Transfer checks the abort flag after its loop
            // to tell the two apart.
            if (aborted.load()) return 0;
        }
    }

private:
    int _fd;
    std::int64_t _size;
    bool _regular;
};

// Packaged files addressed inside the app's archive (the APK's assets on Android, the package
// folder elsewhere).
class ArchiveSource : public Source {
public:
    // _rw is declared before _size, so it already holds the stream when its size is asked for.
    explicit ArchiveSource(RwopsPtr rw) : _rw(std::move(rw)), _size(SDL_RWsize(_rw.get())) {}
    std::int64_t Size() const override { return _size >= 0 ? _size : -1; }
    long Read(std::uint8_t* buffer, std::size_t size, const std::atomic<bool>&) override {
        const std::size_t n = SDL_RWread(_rw.get(), buffer, 1, size);
        // SDL_RWread gives 0 both at the end and on an error, so the count decides: 0 after 60 of
        // 100 bytes is an error, after 100 it is the end. With an unknown size, 0 counts as the
        // end.
        if (n == 0 && _size >= 0 && _done < _size) return -1;
        _done += static_cast<std::int64_t>(n);
        return static_cast<long>(n);
    }

private:
    RwopsPtr _rw;
    std::int64_t _size;
    std::int64_t _done = 0;
};

}  // namespace

// The mutex guards the state, code and both error fields; the atomics can be read without it. Once
// the state is Done, the outcome no longer changes.
struct WebRequest::Shared {
    std::mutex mutex;
    State state = State::Created;
    std::int64_t code = 0;
    std::string error;
    std::exception_ptr handlerError;
    std::atomic<bool> aborted{false};
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<std::int64_t> size{-1};
    std::condition_variable finished;

    // Ends the request unless it was aborted meanwhile; the abort's outcome stands.
    void Finish(std::int64_t responseCode, std::string text, std::exception_ptr fault = nullptr) {
        std::lock_guard lock(mutex);
        if (state == State::Done) return;
        state = State::Done;
        code = responseCode;
        error = std::move(text);
        handlerError = std::move(fault);
        finished.notify_all();
    }
};

namespace {

// Returns null with the failure code and text filled in: 404 when the file is missing, and for
// plain files 0 when it exists but cannot be read.
std::unique_ptr<Source> OpenSource(const FileUrl::Target& target, std::int64_t& failureCode,
                                   std::string& failure) {
    if (target.kind == FileUrl::Target::Kind::ArchiveAsset) {
        RwopsPtr rw = PackagedFile::Open(AppPaths::PackageFolder() / target.path);
        if (!rw) {
            failureCode = 404;
            failure = kNotFound;
            return nullptr;
        }
        return std::make_unique<ArchiveSource>(std::move(rw));
    }
    // Non-blocking open so that a pipe without a writer does not hold the worker; reads block again.
    const int fd = ::open(target.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is a file, so the target cannot exist either.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        failureCode = missing ? 404 : 0;
        failure = missing ? kNotFound : kReceiveFailed;
        return nullptr;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        failureCode = 0;
        failure = kReceiveFailed;
        return nullptr;
    }
    const bool regular = S_ISREG(info.st_mode);
    // Pipes stay non-blocking, because FileSource::Read relies on EAGAIN to get a chance to poll
    // and look at the abort flag.
    if (regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<FileSource>(fd, regular ? static_cast<std::int64_t>(info.st_size) : -1, regular);
}

void Transfer(const std::shared_ptr<WebRequest::Shared>& shared, const FileUrl::Target& target,
              const std::shared_ptr<DownloadHandler>& handler);

}  // namespace

WebRequest::WebRequest(std::string url) : _url(std::move(url)), _shared(std::make_shared<Shared>()) {
    // Rejecting a bad URL here lets SendWebRequest use the parse result without testing it.
    if (!FileUrl::Parse(_url)) throw WebRequestError("Cannot request '" + _url + "': not a local file URL.");
}

WebRequest::~WebRequest() {
    if (_sent) {
        // Leaving the set waits for a running AbortAll, so that loop never touches a request whose
        // members are being destroyed.
        std::lock_guard lock(g_liveMutex);
        LiveRequests().erase(this);
    }
    Abort();
}

void WebRequest::AbortAll() {
    // Takes g_liveMutex first and each request's own mutex inside it. A handler's Aborted runs
    // under both, so it must not send a request or destroy a sent one: that would lock g_liveMutex
    // again.
    std::lock_guard lock(g_liveMutex);
    for (WebRequest* request : LiveRequests()) request->Abort();
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    if (_sent) throw InvalidOperation("The download handler cannot change once the request is sent.");
    _handler = std::move(handler);
}

void WebRequest::SendWebRequest() {
    if (_disposed) throw InvalidOperation("The request was disposed.");
    if (_sent) throw InvalidOperation("The request was already sent.");
    _sent = true;
    {
        std::lock_guard lock(g_liveMutex);
        LiveRequests().insert(this);
    }
    {
        std::lock_guard lock(_shared->mutex);
        // Set before the task is queued; otherwise a quick worker's Done could be overwritten with
        // InProgress.
        _shared->state = State::InProgress;
    }
    auto target = *FileUrl::Parse(_url);
    // Without a handler the task counts as one that may not be abandoned.
    const auto abandon = _handler && _handler->MayBeAbandoned() ? TaskPool::Abandon::Allowed
                                                                  : TaskPool::Abandon::NotAllowed;
    TaskPool::Enqueue(
        [shared = _shared, target = std::move(target), handler = _handler] {
            // Transfer deals with exceptions from Open, CopyFromFile, Write and Finish itself;
            // this catches the rest, such as a failed buffer allocation.
            try {
                Transfer(shared, target, handler);
            } catch (...) {
                if (handler) handler->Fail();
                shared->Finish(0, kReceiveFailed);
            }
        },
        abandon);
}

namespace {

// Moves the whole body on the worker. The abort paths return without calling shared->Finish,
// because Abort has already recorded the outcome and woken the waiters.
void Transfer(const std::shared_ptr<WebRequest::Shared>& shared, const FileUrl::Target& target,
              const std::shared_ptr<DownloadHandler>& handler) {
    if (shared->aborted.load()) return;
    std::int64_t failureCode = 0;
    std::string failure;
    auto source = OpenSource(target, failureCode, failure);
    if (!source) {
        shared->Finish(failureCode, failure);
        return;
    }
    // Published before the first byte, so DownloadProgress has a total to divide by; -1 means
    // unknown.
    shared->size = source->Size();

    auto failHandler = [&](std::exception_ptr error) {
        if (handler) handler->Fail();
        std::string text = "Failed to write data";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text += std::string(": ") + e.what();
        } catch (...) {
        }
        // The code stays 200 because the source was opened; callers must look at the error text as
        // well to know that the request succeeded.
        shared->Finish(200, text, error);
    };

    if (handler) {
        // Opening under the lock: an abort either comes first (nothing is created) or sees the
        // handler open and can clean up after it.
        std::exception_ptr openError;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->aborted.load()) return;
            try {
                handler->Open(source->Size());
            } catch (...) {
                // Kept until the lock is released: failHandler ends in shared->Finish, which takes
                // the same non-recursive mutex.
                openError = std::current_exception();
            }
        }
        if (openError) {
            failHandler(openError);
            return;
        }
    }
    // The kernel copies file to file when both sides allow it; otherwise the body goes through a buffer.
    bool direct = handler && source->Descriptor() >= 0;
    std::vector<std::uint8_t> buffer;
    for (;;) {
        if (shared->aborted.load()) {
            if (handler) handler->Fail();
            return;
        }
        if (direct) {
            long long copied = 0;
            try {
                // With full chunks a 10 MiB file goes as 4, 4 and 2 MiB, and a last call returning
                // 0 ends the loop.
                copied = handler->CopyFromFile(source->Descriptor(), kDirectChunkSize);
            } catch (...) {
                failHandler(std::current_exception());
                return;
            }
            if (copied > 0) {
                shared->bytes += static_cast<std::uint64_t>(copied);
                continue;
            }
            if (copied == 0) break;
            direct = false;  // not supported here; go on with what is left through the buffer
        }
        // Allocated on first need, so a body copied entirely by the kernel never costs the buffer.
        if (buffer.empty()) buffer.resize(kChunkSize);
        const long n = source->Read(buffer.data(), buffer.size(), shared->aborted);
        if (n < 0) {
            if (handler) handler->Fail();
            shared->Finish(0, kReceiveFailed);
            return;
        }
        if (n == 0) break;
        if (handler) {
            try {
                handler->Write(buffer.data(), static_cast<std::size_t>(n));
            } catch (...) {
                failHandler(std::current_exception());
                return;
            }
        }
        // Counted after Write returns, so a chunk the handler refused is not included.
        shared->bytes += static_cast<std::uint64_t>(n);
    }
    // Keeps a body cut short by an abort from being finished as if complete. An abort that comes
    // after this check still wins, since shared->Finish leaves a Done state alone.
    if (shared->aborted.load()) {
        if (handler) handler->Fail();
        return;
    }
    if (handler) {
        try {
            handler->Finish();
        } catch (...) {
            failHandler(std::current_exception());
            return;
        }
    }
    // Comes after the handler's own Finish, so whoever sees a successful Done finds the handler's
    // result ready.
    shared->Finish(200, "");
}

}  // namespace

WebRequest::State WebRequest::GetState() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->state;
}

// Success gives 1 even for an empty body or an unknown size. Before that, an unknown size gives 0,
// and 3 of 4 MiB give 0.75; the cap covers a file that grew after its size was taken.
float WebRequest::DownloadProgress() const {
    std::lock_guard lock(_shared->mutex);
    if (_shared->state == State::Done && _shared->code == 200 && _shared->error.empty()) return 1.f;
    const std::int64_t size = _shared->size.load();
    if (size <= 0) return 0.f;
    const double fraction = static_cast<double>(_shared->bytes.load()) / static_cast<double>(size);
    return static_cast<float>(fraction > 1.0 ? 1.0 : fraction);
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return _shared->bytes.load();
}

std::int64_t WebRequest::ResponseCode() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->code;
}

std::string WebRequest::Error() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->error;
}

// Null unless the download handler threw; the original exception is kept so that callers can
// rethrow it.
std::exception_ptr WebRequest::HandlerError() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->handlerError;
}

void WebRequest::Abort() {
    std::lock_guard lock(_shared->mutex);
    // Does nothing before sending or after the end, so repeated calls, and the one in the
    // destructor, are harmless to a finished result.
    if (_shared->state != State::InProgress) return;
    _shared->aborted = true;
    _shared->state = State::Done;
    _shared->code = 0;
    _shared->error = kAborted;
    // Runs under the request's mutex, so Aborted must not call back into methods that lock it,
    // such as GetState or Error.
    if (_handler) _handler->Aborted();
    _shared->finished.notify_all();
}

bool WebRequest::WaitUntilDone(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_shared->mutex);
    // An unsent request would have nobody to wake the waiter, so it returns at once.
    if (_shared->state == State::Created) return false;
    // The condition is tested before waiting, so a finished request returns true immediately. An
    // aborted one counts as done even while its worker is still winding down.
    return _shared->finished.wait_for(lock, timeout, [&] { return _shared->state == State::Done; });
}

void WebRequest::Dispose() {
    // Aborting comes first because Abort needs _handler to tell it. The task holds its own
    // reference, so the handler may outlive this reset.
    Abort();
    _disposed = true;
    _handler.reset();
}

}  // namespace engine
