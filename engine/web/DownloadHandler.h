#pragma once
// Receives the body of a request. The request calls Open, Write and Finish on its worker thread, in
// that order; they throw the engine's error kinds when the data cannot be kept (a destination that
// cannot be written, an image that does not decode). Aborted runs on the thread that aborts, under
// the request's lock, so it never races Open.

#include <cstddef>
#include <cstdint>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // expectedSize is the body's size, or -1 when it is not known in advance.
    virtual void Open(std::int64_t expectedSize) = 0;
    virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
    // Copies up to maxBytes straight from a file descriptor (in the kernel, where the handler writes a
    // file). Returns the bytes copied, 0 at the end of the source, or -1 when the handler cannot take
    // data this way; the request then reads and calls Write.
    virtual long long CopyFromFile(int /*sourceFd*/, std::size_t /*maxBytes*/) { return -1; }
    virtual void Finish() = 0;
    // The request failed or gave up after Open; release what Open took (the worker's thread).
    virtual void Fail() {}
    // The request was aborted; may run while the worker is still in Write.
    virtual void Aborted() {}
    // Whether the request's work may be dropped when the app quits (nothing is written).
    virtual bool MayBeAbandoned() const { return false; }
};

}  // namespace engine
