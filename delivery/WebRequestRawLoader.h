#pragma once
// Copies one URL to one file through a temporary file in the destination's folder, reporting
// progress once per frame (only on change) and honouring cancellation. The destination is replaced
// by an atomic rename, and only by a copy that succeeded: a failed, cancelled or refused copy leaves
// any previous destination as it was, and no temporary file survives a load.
//
// Make it with std::make_shared: a load keeps its loader alive until it ends.

#include <filesystem>
#include <memory>
#include <string>

#include "delivery/LoadResult.h"
#include "engine/core/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class WebRequest;
}

namespace delivery {

class WebRequestRawLoader : public std::enable_shared_from_this<WebRequestRawLoader> {
public:
    WebRequestRawLoader() = default;

    // Without overwriteFile an existing destination is kept and reported as code 200 with no request.
    // File-system faults (permission, disk full, bad path) and cancellation raise their error kinds.
    engine::Task<LoadResult> Load(std::string urlToDownloadFrom, std::filesystem::path filePathToWrite,
                                  bool overwriteFile, engine::CancellationToken token);
    // One request writing straight to the path; a cancelled request is aborted (its file deleted).
    engine::Task<std::shared_ptr<engine::WebRequest>> LoadInternal(std::string urlToDownloadFrom,
                                                                   std::filesystem::path filePathToWrite,
                                                                   engine::CancellationToken token);
    // Raises OnProgressUpdate unless the value is approximately the last one reported.
    void InvokeOnProgressUpdateIfProgressChanged(float progress);

    bool IsLoading() const { return _webRequest != nullptr; }
    // The last progress reported, -1 when none has been in the current load.
    float LastProgress() const { return _preventProgress; }

    engine::Event<float> OnProgressUpdate;

    // A random name in the style of the platform's random file names ("k3j2m9xq.p0a7").
    static std::string RandomFileName();
    // Removes, anywhere below the folder, the temporary files of copies that never ended (the process
    // was killed): files named RandomFileName() + ".temp". Call it at start, before any copy begins;
    // files of other names are never touched. Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& folder);

private:
    std::shared_ptr<engine::WebRequest> _webRequest;
    float _preventProgress = -1.f;
};

}  // namespace delivery
