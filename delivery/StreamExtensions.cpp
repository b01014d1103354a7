/*
 * Copies one stream to another in a single task-pool job that the caller awaits. The job refers to
 * the caller's streams but holds its own copies of the token and the callback.
 */
#include "delivery/StreamExtensions.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/tasks/TaskPool.h"

namespace delivery {

engine::Task<void> StreamExtensions::CopyToAsyncWithProgress(std::istream& source, std::ostream& destination,
                                                             std::size_t bufferSize,
                                                             engine::CancellationToken cancellationToken,
                                                             std::function<void(std::int64_t)> onProgress) {
    // A zero-sized buffer would read nothing, and the loop would end as if the source were empty.
    if (bufferSize == 0) throw engine::ArgumentError("The buffer size must be positive.");
    // Named, not temporaries in the co_await: g++ 12 destroys some of those twice.
    auto copy = [&source, &destination, bufferSize, cancellationToken, onProgress] {
        std::vector<char> buffer(bufferSize);
        std::int64_t total = 0;
        for (;;) {
            source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last, short read sets the fail bit although its bytes count, so the loop goes by
            // gcount and treats only bad() as an error. Ten bytes with a buffer of 4 arrive as 4,
            // 4, 2 and then 0, with totals 4, 8 and 10.
            const std::streamsize read = source.gcount();
            if (source.bad()) throw engine::IOError("Cannot read the source stream.");
            cancellationToken.ThrowIfCancellationRequested();
            if (read == 0) break;
            destination.write(buffer.data(), read);
            if (!destination) throw engine::IOError("Cannot write the destination stream.");
            // Checked again after the write, so a chunk is not reported as progress once
            // cancellation is seen.
            cancellationToken.ThrowIfCancellationRequested();
            total += read;
            if (onProgress) onProgress(total);
        }
    };
    auto work = engine::TaskPool::Run(std::move(copy));
    co_await std::move(work);
}

}  // namespace delivery
