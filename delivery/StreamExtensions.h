#pragma once
// Stream-to-stream copy with progress, the stream-level sibling of the raw loader.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace delivery {

class StreamExtensions {
public:
    // Copies in chunks of bufferSize bytes on a worker thread and calls onProgress (on that thread)
    // with the running total after each chunk written. The streams must outlive the returned task.
    // Cancellation raises OperationCanceled; a read or write failure raises IOError.
    static engine::Task<void> CopyToAsyncWithProgress(std::istream& source, std::ostream& destination,
                                                      std::size_t bufferSize,
                                                      engine::CancellationToken cancellationToken,
                                                      std::function<void(std::int64_t)> onProgress = {});
};

}  // namespace delivery
