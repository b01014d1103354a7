/*
 * Copies one packaged file into the save folder and reports the outcome as a LoadStatus. Load
 * first looks for reasons not to copy: a running load, a stored file that may stay, or an
 * identical one. Otherwise LoadWithTryCatch vets the key, lets the raw loader do the transfer and
 * passes a caught exception to Classify. The same relative path, _fileKey, names the file in the
 * package and in the save folder.
 */
#include "delivery/FileLoader.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "delivery/FillFilePathes.h"
#include "delivery/FolderToSave.h"
#include "delivery/FileKey.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"
#include "engine/tasks/TaskPool.h"
#include "engine/core/Log.h"
#include "engine/scene/KeepAlive.h"
#include "engine/sdk/Analytics.h"
#include "engine/web/FileUrl.h"
#include "engine/web/WebRequestError.h"

namespace delivery {

FileLoader::FileLoader(std::string fileKey)
    : _fileKey(std::string(delivery::FillFilePathes::AddonsFolderName) + "/" + fileKey),
      _loader(std::make_shared<WebRequestRawLoader>()) {
    // The handler captures this, so the subscription is a member; declared after
    // _onProgressUpdate, it is destroyed before the event it forwards to.
    _progressSubscription =
        _loader->OnProgressUpdate.Subscribe([this](float p) { _onProgressUpdate.Invoke(p); });
}

bool FileLoader::StoredMatchesPackaged() const {
    engine::RwopsPtr packaged = engine::PackagedFile::Open(engine::AppPaths::PackageFolder() / _fileKey);
    std::ifstream stored(PathToFile(), std::ios::binary);
    if (!packaged || !stored) return false;
    std::error_code ec;
    const auto storedSize = std::filesystem::file_size(PathToFile(), ec);
    // Comparing sizes first avoids reading the contents of files that differ in length. An unknown
    // packaged size is negative in SDL and so counts as a mismatch.
    if (ec || SDL_RWsize(packaged.get()) != static_cast<Sint64>(storedSize)) return false;
    std::vector<char> a(64 * 1024), b(64 * 1024);
    for (;;) {
        const std::size_t n = SDL_RWread(packaged.get(), a.data(), 1, a.size());
        stored.read(b.data(), static_cast<std::streamsize>(n));
        // The stored file is asked for exactly the n bytes the package gave, so a short packaged
        // read keeps both in step. A 100000-byte file takes rounds of 65536, 34464 and 0 bytes.
        if (static_cast<std::size_t>(stored.gcount()) != n || !std::equal(a.begin(), a.begin() + n, b.begin()))
            return false;
        // SDL_RWread returns 0 for an error as well as at the end, so the files match only if the
        // stored one is used up too.
        if (n == 0) return stored.peek() == std::ifstream::traits_type::eof();
    }
}

std::filesystem::path FileLoader::PathToFile() const {
    return delivery::FolderToSave::FolderPath() / _fileKey;
}

bool FileLoader::IsLoaded() const {
    // A refused key counts as not loaded, and the disk is not asked about it.
    if (FileKey::Problem(_fileKey, delivery::FolderToSave::FolderPath())) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(PathToFile(), ec);
}

engine::Task<LoadStatus> FileLoader::Load(engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    if (IsLoading()) co_return LoadStatus::InProgress;
    if (IsLoaded() && !IsOverwriteFile()) co_return LoadStatus::Success;
    if (_keepIdenticalCopy && IsLoaded()) {
        // Capturing self keeps the loader alive while the worker reads its members.
        auto compare = [self] { return self->StoredMatchesPackaged(); };
        auto comparing = engine::TaskPool::Run(std::move(compare));
        // IsLoading() follows the raw loader, which has not started during the comparison. Another
        // load may begin meanwhile, which is why LoadWithTryCatch tests it again.
        if (co_await std::move(comparing)) co_return LoadStatus::Success;
    }
    co_return co_await LoadWithTryCatch(std::move(token));
}

engine::Task<LoadStatus> FileLoader::LoadWithTryCatch(engine::CancellationToken token) {
    auto self = engine::KeepAlive(*this);
    if (IsLoading()) co_return LoadStatus::InProgress;
    const auto root = delivery::FolderToSave::FolderPath();
    // Must come before the URL and target path are built, since both are made from the key.
    if (auto problem = FileKey::Problem(_fileKey, root)) {
        engine::Log::Error("Refused to load the file key '" + FileKey::Printable(_fileKey) +
                           "': " + *problem + ".");
        co_return LoadStatus::InternalError;
    }
    std::exception_ptr error;
    std::optional<LoadResult> result;
    try {
        const std::string url = engine::FileUrl::PackageUrl() + FileKey::ToUrlPath(_fileKey);
        result.emplace(co_await _loader->Load(url, root / _fileKey, _isOverwriteFile, token));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) co_return Classify(error);
    co_return result->GetLoadStatus();
}

// Rethrows the stored exception to sort it by type. The specific handlers must stay above
// std::exception, which would otherwise take the errors derived from it. Cancellation is an
// expected outcome and is not logged.
LoadStatus FileLoader::Classify(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::OperationCanceled&) {
        return LoadStatus::Cancel;
    } catch (const engine::WebRequestError& e) {
        engine::Log::Exception(e);
        return LoadStatus::ConnectionError;
    } catch (const engine::FileNotFound& e) {
        engine::Log::Exception(e);
        return LoadStatus::InternalError;
    } catch (const engine::ArgumentError& e) {
        engine::Log::Exception(e);
        return LoadStatus::InternalError;
    } catch (const std::invalid_argument& e) {
        engine::Log::Exception(e);
        return LoadStatus::InternalError;
    } catch (const engine::UnauthorizedAccess& e) {
        engine::Log::Exception(e);
        return LoadStatus::NoAccess;
    } catch (const std::exception& e) {
        // A full disk is recognised by this message text, so a change of wording where it is
        // thrown would turn the status into UnknownError.
        if (std::string_view(e.what()).find("Disk full.") != std::string_view::npos)
            return LoadStatus::DiskIsFull;
        engine::Log::Exception(e);
        engine::Analytics::ReportUnhandledException(e);
        return LoadStatus::UnknownError;
    } catch (...) {
        // Reached by thrown objects not derived from std::exception, so these also end as a
        // status.
        engine::Log::Exception(std::current_exception());
        engine::Analytics::ReportUnhandledException(std::current_exception());
        return LoadStatus::UnknownError;
    }
}

}  // namespace delivery
