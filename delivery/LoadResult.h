#pragma once
// The raw outcome of one copy (response code, error text, source URL) and its classification into a
// LoadStatus, with the log and analytics reports that failures make.

#include <cstdint>
#include <optional>
#include <string>

#include "delivery/LoadStatus.h"

namespace delivery {

class LoadResult {
public:
    LoadResult(std::int64_t responseCode, std::optional<std::string> error, std::string urlToFile)
        : ResponseCode(responseCode), Error(std::move(error)), UrlToFile(std::move(urlToFile)) {}

    std::int64_t ResponseCode;
    std::optional<std::string> Error;
    std::string UrlToFile;

    // First matching rule wins; never raises (the reports only log and send analytics).
    LoadStatus GetLoadStatus() const;
    // Analytics event "Connection error" with "Error" and "UrlToFile"; the error text to the log.
    void ReportEvent() const;
    // "<code> <error> <url>" to the log at error level and to analytics as an error report.
    void ReportError() const;
};

}  // namespace delivery
