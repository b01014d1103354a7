#pragma once
// Records log entries while it lives; tests assert on what was written.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    // Entries whose text contains the fragment, at any level or at one level.
    int Count(const std::string& fragment) const;
    int Count(LogLevel level, const std::string& fragment) const;
    bool Contains(const std::string& fragment) const { return Count(fragment) > 0; }
    bool Contains(LogLevel level, const std::string& fragment) const { return Count(level, fragment) > 0; }
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    Connection _listener;
};

}  // namespace engine
