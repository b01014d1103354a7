/*
 * Turns app events and error reports into JSON lines and sends them all along one path: the public
 * report methods fill a record, then Send formats it, appends it to the file, logs it and calls
 * the listeners. The mutex, the set of failed files and the listeners live in one process-wide
 * state shared by the reporting threads. A record that cannot be written to the file still reaches
 * the log and the listeners.
 */
#include "engine/sdk/Analytics.h"

#include "engine/core/ThreadSafeEvent.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AnalyticsState {
    std::mutex mutex;
    ThreadSafeEvent<const AnalyticsRecord&> listeners;
    std::set<std::filesystem::path> failedFiles;  // warned about once each
};

AnalyticsState& AnalyticsData() {
    static AnalyticsState state;
    return state;
}

// Appends one line with a single write, so lines from several threads never interleave.
bool AppendLine(const std::filesystem::path& file, const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The result of creating the folder is not checked, because a folder that is still missing
    // makes this open fail. O_APPEND puts each write at the end, so earlier records stay.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string text = line + "\n";
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close is evaluated first, so the descriptor is released even after a failed or short write.
    return ::close(fd) == 0 && ok;
}

}  // namespace

const char* AnalyticsRecord::KindName(Kind kind) {
    switch (kind) {
        case Kind::Event:
            return "event";
        case Kind::Error:
            return "error";
        case Kind::Exception:
            return "exception";
    }
    return "event";
}

std::filesystem::path Analytics::FilePath() {
    return AppPaths::DataFolder() / FileName;
}

std::string Analytics::ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json json;
    json["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    json["type"] = AnalyticsRecord::KindName(record.kind);
    if (record.kind == AnalyticsRecord::Kind::Event) {
        json["name"] = record.name;
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        // A key given twice appears once, with its later value.
        for (const auto& [key, value] : record.params) params[key] = value;
        json["params"] = std::move(params);
    } else {
        json["message"] = record.message;
        if (record.kind == AnalyticsRecord::Kind::Error) json["stackTrace"] = record.stackTrace;
    }
    // The indent of -1 keeps the record on one line, and replace substitutes invalid UTF-8 where
    // dump would otherwise throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Analytics::LogEvent(const std::string& name, Parameters params) {
    AnalyticsRecord record;
    record.kind = AnalyticsRecord::Kind::Event;
    record.name = name;
    record.params = std::move(params);
    Send(record);
}

void Analytics::ReportError(const std::string& message, const std::string& stackTrace) {
    AnalyticsRecord record;
    record.kind = AnalyticsRecord::Kind::Error;
    record.message = message;
    record.stackTrace = stackTrace;
    Send(record);
}

void Analytics::ReportUnhandledException(const std::exception& error) {
    AnalyticsRecord record;
    record.kind = AnalyticsRecord::Kind::Exception;
    record.message = Log::Describe(error);
    Send(record);
}

void Analytics::ReportUnhandledException(std::exception_ptr error) {
    AnalyticsRecord record;
    record.kind = AnalyticsRecord::Kind::Exception;
    record.message = Log::Describe(error);
    Send(record);
}

void Analytics::Send(const AnalyticsRecord& record) {
    const std::string line = ToJsonLine(record);
    const auto file = FilePath();
    auto& state = AnalyticsData();
    bool warn = false;
    {
        std::lock_guard lock(state.mutex);
        // insert reports true just for a path not yet in the set: the first failed write to a file
        // sets warn, the second leaves it false.
        if (!AppendLine(file, line)) warn = state.failedFiles.insert(file).second;
    }
    if (warn) Log::Warning("Analytics records cannot be written to '" + file.string() + "'.");
    Log::Info(std::string("Analytics ") + AnalyticsRecord::KindName(record.kind) + ": " + line);
    // Runs after the mutex is released, so a listener may itself report to analytics without
    // locking it twice.
    state.listeners.Invoke(record);
}

Connection Analytics::Subscribe(Listener listener) {
    return AnalyticsData().listeners.Subscribe(std::move(listener));
}

}  // namespace engine
