/*
 * Subscribes to the log on construction and copies each entry into a vector that the queries
 * search. One mutex guards that vector, since entries may arrive from any thread while a test
 * reads.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
    _listener = Log::Subscribe([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(_mutex);
        _entries.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // The handler captures `this`, so it is removed before the members it uses are destroyed.
    _listener.Disconnect();
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

// Counts entries, not occurrences: a text holding the fragment twice adds one.
int LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& e : _entries)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& e : _entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine
