#pragma once
// One thing sent to analytics: an event with parameters, an error report, or an unhandled exception.

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsRecord {
    enum class Kind { Event, Error, Exception };

    Kind kind = Kind::Event;
    std::string name;                                         // events
    std::vector<std::pair<std::string, std::string>> params;  // events, in the order given
    std::string message;                                      // error and exception reports
    std::string stackTrace;                                   // error reports

    // "event", "error" or "exception".
    static const char* KindName(Kind kind);
};

}  // namespace engine
