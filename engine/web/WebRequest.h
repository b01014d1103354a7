#pragma once
// The request facility: a GET of a local-file URL (FileUrl.h) whose body goes to a download handler.
// Send starts the copy on a worker thread, in chunks; the caller polls IsDone and DownloadProgress
// (once per frame, typically), so the copy runs at the disk's speed whatever the frame rate.
//
// Outcomes, as the app's loaders expect them for local files:
// - success: code 200, no error;
// - a missing source: code 404, "HTTP/1.1 404 Not Found";
// - a source that cannot be read: code 0, "Failed to receive data";
// - Abort: code 0, "Request aborted" (a file handler with RemoveFileOnAbort deletes its file);
// - the handler could not keep the data (destination not writable, disk full, bad image): code 200,
//   an error text, and HandlerError() holds the error kind the handler raised.
//
// The object must stay on the thread that made it; the worker shares only internal state.

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace engine {

class DownloadHandler;

class WebRequest {
public:
    enum class State { Created, InProgress, Done };

    // Throws WebRequestError when the URL is not a local-file URL.
    explicit WebRequest(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url) {
        return std::make_shared<WebRequest>(std::move(url));
    }
    // Aborts a request that is still running.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return _url; }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<DownloadHandler>& GetDownloadHandler() const { return _handler; }

    // Starts the transfer; InvalidOperation when sent twice or after Dispose.
    void SendWebRequest();
    State GetState() const;
    bool IsDone() const { return GetState() == State::Done; }
    // Blocks until the request is done or the timeout passes (command-line tools and tests; the app
    // polls instead). False when it is still running, or was never sent.
    bool WaitUntilDone(std::chrono::milliseconds timeout) const;

    // Bytes done of the known size (0..1); 1 once done with success; 0 while the size is unknown.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const;
    std::int64_t ResponseCode() const;
    // Empty when there is none.
    std::string Error() const;
    std::exception_ptr HandlerError() const;

    // Stops the transfer at once; the request is done with "Request aborted". No effect once done.
    void Abort();
    // Aborts if still running and lets go of the handler.
    void Dispose();
    // Aborts every request of the process that is still running (the app's quit: a copy cut short
    // removes its temporary file instead of finishing it for nobody). Main thread.
    static void AbortAll();

    // The state the worker shares with the request (defined in the .cpp).
    struct Shared;

private:
    std::string _url;
    std::shared_ptr<DownloadHandler> _handler;
    std::shared_ptr<Shared> _shared;
    bool _sent = false;
    bool _disposed = false;
};

}  // namespace engine
