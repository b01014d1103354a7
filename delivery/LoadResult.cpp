/*
 * Sorts the response code and error text of a finished copy into a LoadStatus, reporting some
 * failures on the way. The text decides only when the code is 0; with other codes the number alone
 * does.
 */
#include "delivery/LoadResult.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/sdk/Analytics.h"

namespace delivery {
namespace {

// Plain substring search, sensitive to case, so the fragments must match the request's error texts
// exactly.
template <std::size_t N>
bool ContainsAny(const std::string& text, const std::array<std::string_view, N>& fragments) {
    for (const auto fragment : fragments)
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

LoadStatus LoadResult::GetLoadStatus() const {
    const std::string error = Error.value_or("");
    if (ResponseCode == 200) return LoadStatus::Success;
    // Code 0 with no error text skips this block and ends as UnknownError at the bottom.
    if (ResponseCode == 0 && !error.empty()) {
        if (error.find("Request aborted") != std::string::npos) return LoadStatus::Cancel;
        if (ContainsAny(error, std::array<std::string_view, 4>{
                                   "Cannot resolve destination host", "Cannot connect to destination host",
                                   "Failed to receive data", "Received no data in response"})) {
            ReportEvent();
            return LoadStatus::ConnectionError;
        }
        // Answered without a report. InternalError also makes FileLoaderRestartOnError stop, where
        // ConnectionError would be tried again.
        if (ContainsAny(error, std::array<std::string_view, 2>{"SSL CA certificate error",
                                                               "Unable to complete SSL connection"}))
            return LoadStatus::InternalError;
        if (error.find("502 HTTP/1.1 502 Bad Gateway") != std::string::npos) {
            ReportEvent();
            return LoadStatus::InternalError;
        }
        if (error.find("Request timeout") != std::string::npos) {
            ReportEvent();
            return LoadStatus::ConnectionError;
        }
        // Text that no rule recognised is reported both as an error and as an event.
        ReportError();
        ReportEvent();
        return LoadStatus::UnknownError;
    }
    // A missing source is answered without a report; other codes, such as 500, go through
    // ReportError.
    if (ResponseCode == 404) return LoadStatus::InternalError;
    ReportError();
    return LoadStatus::UnknownError;
}

void LoadResult::ReportEvent() const {
    const std::string error = Error.value_or("");
    engine::Analytics::LogEvent("Connection error", {{"Error", error}, {"UrlToFile", UrlToFile}});
    engine::Log::Info(error);
}

void LoadResult::ReportError() const {
    // Code 500 with the error "x" gives "500 x <url>"; without an error text two spaces stand
    // between code and URL.
    const std::string message = std::to_string(ResponseCode) + " " + Error.value_or("") + " " + UrlToFile;
    engine::Log::Error(message);
    engine::Analytics::ReportError(message, "");
}

}  // namespace delivery
