/*
 * Load returns early for a destination it must keep; otherwise it has LoadInternal download into a
 * randomly named sibling file, which MoveIntoPlace renames only after a 200 response with no error
 * text and at least one byte. LoadInternal polls the request frame by frame; meanwhile _webRequest
 * marks the loader as busy and _preventProgress holds the value to compare the next one with.
 * RemoveLeftovers recognises on disk the names that RandomFileName makes.
 */
#include "delivery/WebRequestRawLoader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/FileError.h"
#include "engine/scene/KeepAlive.h"
#include "engine/tasks/Waits.h"
#include "engine/web/DownloadHandlerFile.h"
#include "engine/web/WebRequest.h"

namespace delivery {
namespace {

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. Its tiny floor lets two zeros count as
    // equal, since 0 < 0 would be false.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.f);
}

// Deletes the temporary file on the way out, whatever happened.
struct TemporaryFile {
    std::filesystem::path path;
    ~TemporaryFile() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing. After a successful move nothing
        // is left at this path, which is no error here.
        std::filesystem::remove(path, ec);
    }
};

struct DisposeRequest {
    std::shared_ptr<engine::WebRequest> request;
    ~DisposeRequest() {
        // The pointer is still null when LoadInternal raised instead of returning a request.
        if (request) request->Dispose();
    }
};

// Moves the finished copy into place in one step. Without overwrite, a destination that appeared
// meanwhile (another load of the same key) is kept.
void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
    if (overwrite) {
        if (std::rename(from.c_str(), to.c_str()) != 0)
            engine::FileError::Throw(errno, "Cannot move the copy to", to);
        return;
    }
    // The test for an existing destination and the move are one kernel step, so another load
    // cannot slip in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    // Losing to another load is no failure: its file stays, and the caller's guard deletes this
    // copy.
    if (errno == EEXIST) return;
    if (errno != EINVAL && errno != ENOSYS) engine::FileError::Throw(errno, "Cannot move the copy to", to);
    // The file system cannot refuse to replace; check and move.
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) return;
    if (std::rename(from.c_str(), to.c_str()) != 0)
        engine::FileError::Throw(errno, "Cannot move the copy to", to);
}

constexpr char kRandomNameChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryExtension = ".temp";

constexpr std::size_t kRandomNameLength = 13;  // eight letters or digits, a dot and four more
constexpr std::size_t kRandomNameDot = 8;

// "k3j2m9xq.p0a7.temp": a RandomFileName() and the extension.
bool IsCopyLeftoverName(std::string_view name) {
    // The length must be 13 + 5 = 18. Testing it first also keeps substr and the indexing below
    // within the name.
    if (name.size() != kRandomNameLength + kTemporaryExtension.size() ||
        name.substr(kRandomNameLength) != kTemporaryExtension)
        return false;
    for (std::size_t i = 0; i < kRandomNameLength; ++i) {
        const bool ok = i == kRandomNameDot
                            ? name[i] == '.'
                            : std::string_view(kRandomNameChars).find(name[i]) != std::string_view::npos;
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string WebRequestRawLoader::RandomFileName() {
    // One generator per thread, so concurrent calls share no state and need no lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name;
    // Index 8 gets the dot and the other twelve places one of 36 characters; the - 1 leaves out
    // the array's closing null.
    for (std::size_t i = 0; i < kRandomNameLength; ++i)
        name += i == kRandomNameDot ? '.' : kRandomNameChars[random() % (sizeof(kRandomNameChars) - 1)];
    return name;
}

int WebRequestRawLoader::RemoveLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // A missing folder sets ec at once and gives 0; a later error ends the walk with the count so
    // far.
    for (std::filesystem::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsCopyLeftoverName(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void WebRequestRawLoader::InvokeOnProgressUpdateIfProgressChanged(float progress) {
    if (!Approximately(progress, _preventProgress)) OnProgressUpdate.Invoke(progress);
    _preventProgress = progress;
}

engine::Task<LoadResult> WebRequestRawLoader::Load(std::string urlToDownloadFrom,
                                                   std::filesystem::path filePathToWrite, bool overwriteFile,
                                                   engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    std::error_code ec;
    if (!overwriteFile && std::filesystem::exists(filePathToWrite, ec))
        co_return LoadResult(200, std::nullopt, urlToDownloadFrom);

    std::filesystem::path folder = filePathToWrite.parent_path();
    // A bare file name has an empty parent, which create_directories would refuse.
    if (folder.empty()) folder = ".";
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::FileError::Throw(ec.value(), "Cannot create the folder", folder);

    // Sharing the destination's folder keeps both names on one file system, which rename requires.
    TemporaryFile temporary{folder / (RandomFileName() + std::string(kTemporaryExtension))};
    // Declared after the temporary file, so it is destroyed first: the request is disposed before
    // its file is deleted.
    DisposeRequest finished;
    finished.request = co_await LoadInternal(urlToDownloadFrom, temporary.path, token);
    const auto& request = finished.request;
    // A fault recorded by the file handler takes precedence over the response code and is raised,
    // not returned in the result.
    if (auto fault = request->HandlerError()) std::rethrow_exception(fault);

    const std::int64_t code = request->ResponseCode();
    std::string error = request->Error();
    // Any other outcome is returned as a LoadResult, with the destination untouched.
    if (code == 200 && error.empty()) {
        // A packaged file has content: an empty one (or a pipe nobody writes) is nothing to hand on.
        if (request->DownloadedBytes() == 0)
            throw engine::IOError("The packaged file for " + filePathToWrite.filename().string() + " is empty.");
        MoveIntoPlace(temporary.path, filePathToWrite, overwriteFile);
    }
    co_return LoadResult(code, error.empty() ? std::nullopt : std::optional<std::string>(std::move(error)),
                         urlToDownloadFrom);
}

engine::Task<std::shared_ptr<engine::WebRequest>> WebRequestRawLoader::LoadInternal(
    std::string urlToDownloadFrom, std::filesystem::path filePathToWrite, engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    struct Reset {
        WebRequestRawLoader* loader;
        ~Reset() {
            // IsLoading turns false here, before Load moves the file into place.
            loader->_webRequest.reset();
            // Back to -1, so that a first progress of 0 in the next load differs and is reported.
            loader->_preventProgress = -1.f;
        }
    } reset{this};

    auto request = engine::WebRequest::Get(urlToDownloadFrom);
    _webRequest = request;
    request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(filePathToWrite, true));
    request->SendWebRequest();
    // At least one frame, as for every request: a copy that ended inside the call that started it
    // only because the worker happened to be quick would make its caller's order hang on timing.
    do {
        InvokeOnProgressUpdateIfProgressChanged(request->DownloadProgress());
        co_await engine::YieldFrame();
        // Tested before IsDone, so a cancellation seen in the frame the request finishes still
        // wins.
        if (token.IsCancellationRequested()) {
            request->Abort();
            throw engine::OperationCanceled();
        }
    } while (!request->IsDone());
    co_return request;
}

}  // namespace delivery
