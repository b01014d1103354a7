#pragma once
// The analytics stand-in. Every record is appended as one JSON line to FileName in the data folder,
// written to the log, and handed to the listeners (the automation event log subscribes here).
// Thread-safe: copies may fail on worker threads and report from there.

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sdk/AnalyticsRecord.h"

namespace engine {

class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Listener = std::function<void(const AnalyticsRecord&)>;

    static void LogEvent(const std::string& name, Parameters params = {});
    static void ReportError(const std::string& message, const std::string& stackTrace);
    static void ReportUnhandledException(const std::exception& error);
    static void ReportUnhandledException(std::exception_ptr error);

    // Listeners run on the reporting thread, after the record is written; they must be thread-safe.
    [[nodiscard]] static Connection Subscribe(Listener listener);

    // The file the records go to (FileName in the current data folder).
    static std::filesystem::path FilePath();
    // The JSON line of a record (without the line break).
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    static void Send(const AnalyticsRecord& record);
};

}  // namespace engine
